// The "Launcher" scene: the menu hub with its home, start-up and match-making panels.
#pragma once

#include "engine/Scene.h"

namespace scenes {

void BuildLauncher(engine::Scene& scene);

}  // namespace scenes
