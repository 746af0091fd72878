// The social network in the menu: its login button on the login panel, the network's login
// dialog, and the share and invite buttons on the profile.
#pragma once

#include "engine/GameObject.h"

class Launcher;

namespace scenes {

// Call after the login and profile panels are built.
void AddSocialPanels(engine::GameObject& canvas, Launcher& hub);

}  // namespace scenes
