// The profile screens of the menu: the profile pop-up with its statistics, the rename panel and
// the file browser that picks the gallery picture.
#pragma once

#include "engine/GameObject.h"

class Launcher;

namespace scenes {

// `buttonAt` places the home panel's profile button.
void AddProfilePanels(engine::GameObject& canvas, engine::GameObject& home, Launcher& hub,
                      engine::Vec2 buttonAt);

}  // namespace scenes
