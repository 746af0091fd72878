// Registers the game's scenes by name.
#pragma once

#include "engine/SceneManager.h"
#include "scenes/GameSceneOptions.h"

namespace scenes {

void RegisterGameScenes(engine::SceneManager& scenes, GameSceneOptions options);

}  // namespace scenes
