// The match screen's panels and controls around the board: pause button and panel, the online
// quit confirmation, the prize banner, the finish panels and the splash cover.
#pragma once

#include "engine/GameObject.h"

class GameGuiControllerOffline;

namespace scenes {

void AddMatchControls(engine::GameObject& canvas, GameGuiControllerOffline& gui);
// The panels drawn over everything else; call after the board and the seats.
void AddMatchPanels(engine::GameObject& canvas, GameGuiControllerOffline& gui);

}  // namespace scenes
