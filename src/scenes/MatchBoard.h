// The board of the match scene: the picture, one square object per board square and the
// sixteen pawns in their yards, each wired to the match controller.
#pragma once

#include "engine/GameObject.h"

class AudioManager;
class GameGuiControllerOffline;
class OfflineGameController;

namespace scenes {

void AddBoard(engine::GameObject& canvas, OfflineGameController& controller, AudioManager& sounds,
              GameGuiControllerOffline& gui);

}  // namespace scenes
