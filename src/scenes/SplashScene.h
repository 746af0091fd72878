// The "Splash" bootstrap scene: the applied theme and the logo while the menu loads behind them.
#pragma once

#include "engine/Scene.h"
#include "scenes/GameSceneOptions.h"

namespace scenes {

void BuildSplash(engine::Scene& scene, const GameSceneOptions& options);

}  // namespace scenes
