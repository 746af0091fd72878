// The home screen's small panel that offers the match left unfinished.
#pragma once

#include "engine/GameObject.h"

class Launcher;

namespace scenes {

// Call after the other menu panels, before the loading screen that covers them all.
void AddResumePanel(engine::GameObject& canvas, Launcher& hub);

}  // namespace scenes
