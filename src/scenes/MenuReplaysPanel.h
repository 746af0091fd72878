// The replays list, a pop-up over the home screen opened by its small button.
#pragma once

#include "engine/GameObject.h"
#include "engine/Geometry.h"

class Launcher;

namespace scenes {

void AddReplaysPanel(engine::GameObject& canvas, engine::GameObject& home, Launcher& hub,
                     engine::Vec2 buttonAt);

}  // namespace scenes
