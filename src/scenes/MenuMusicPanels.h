// The music player of the menu: the library pop-up with the player's controls and one row per
// song, its file picker, the menu's tune, and the home panel's music button.
#pragma once

#include "engine/GameObject.h"

class Launcher;

namespace scenes {

// `buttonAt` places the home panel's music button.
void AddMusicPanels(engine::GameObject& canvas, engine::GameObject& home, Launcher& hub,
                    engine::Vec2 buttonAt);

}  // namespace scenes
