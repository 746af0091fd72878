// The "Launcher" scene: the menu hub with its home, start-up and match-making panels.
#pragma once

#include "engine/Scene.h"
#include "scenes/GameSceneOptions.h"

namespace scenes {

void BuildLauncher(engine::Scene& scene, const GameSceneOptions& options);

}  // namespace scenes
