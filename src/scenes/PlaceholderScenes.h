// Scenes still waiting for their own screens: each shows the applied theme and its name, and
// leads on to the next, so the game starts, draws and changes scenes for real.
#pragma once

#include "engine/Scene.h"

namespace scenes {

void BuildSplash(engine::Scene& scene);
void BuildLauncherPlaceholder(engine::Scene& scene);

}  // namespace scenes
