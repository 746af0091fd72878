// The menu's settings screen with its switches, and the reminders scheduled at each start
// of the menu.
#pragma once

#include "effects/AudioManager.h"
#include "engine/GameObject.h"

class Launcher;

namespace scenes {

// `buttonAt` places the home panel's settings button.
void AddSettingsPanels(engine::GameObject& canvas, engine::GameObject& home, Launcher& hub,
                       AudioManager& sounds, engine::Vec2 buttonAt);

}  // namespace scenes
