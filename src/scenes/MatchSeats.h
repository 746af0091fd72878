// The four seats of the match scene: player panel with picture and name, die with its resting
// face, rolling animation and turn marker, the turn-timer ring and the not-interactable overlay.
#pragma once

#include "engine/GameObject.h"

class GameGuiControllerOffline;
class OfflineGameController;

namespace scenes {

void AddSeats(engine::GameObject& canvas, OfflineGameController& controller,
              GameGuiControllerOffline& gui);

}  // namespace scenes
