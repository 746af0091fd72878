// Registers the game's scenes by name.
#pragma once

#include "engine/SceneManager.h"

namespace scenes {

void RegisterGameScenes(engine::SceneManager& scenes);

}  // namespace scenes
