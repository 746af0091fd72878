// The play-services screens of the menu: the achievements with the sign-in status and the cloud
// copy's load and save, and the leaderboard; their buttons on the home panel; and the event
// achievements hooked to the spin wheel, the avatar shop and the sticker unlocks.
#pragma once

#include <functional>
#include <string_view>

#include "engine/GameObject.h"

class Launcher;

namespace scenes {

// Call after the wheel and shop panels are built: their event achievements are hooked here.
void AddPlayServicesPanels(engine::GameObject& canvas, engine::GameObject& home, Launcher& hub,
                           const std::function<engine::Vec2(std::string_view)>& buttonAt);

}  // namespace scenes
