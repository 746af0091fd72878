// The "GameOffline" scene: the board with its squares and sixteen pawns, the four seats with
// their panels, dice, timer rings and overlays, the auto-play panel and the match controller.
#pragma once

#include "engine/Scene.h"
#include "scenes/GameSceneOptions.h"

namespace scenes {

void BuildGameOffline(engine::Scene& scene, const GameSceneOptions& options);

}  // namespace scenes
