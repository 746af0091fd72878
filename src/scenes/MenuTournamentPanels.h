// The tournament screens of the menu: the list of cups, the join panel and the bracket.
#pragma once

#include <string>

#include "engine/GameObject.h"

class Launcher;

namespace scenes {

// `buttonAt` places the home panel's button; `numberAddress` is where the bracket's number
// comes from (empty: the one in the player record, if any).
void AddTournamentPanels(engine::GameObject& canvas, engine::GameObject& home, Launcher& hub,
                         engine::Vec2 buttonAt, const std::string& numberAddress);

}  // namespace scenes
