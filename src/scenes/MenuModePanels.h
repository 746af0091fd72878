// The menu's match-making panels: local seats, the computer levels, the city selector, the
// waiting panel, the not-enough-coins notice and the opponent search.
#pragma once

#include "engine/GameObject.h"

class AudioManager;
class Launcher;

namespace scenes {

void AddModePanels(engine::GameObject& canvas, Launcher& hub, AudioManager& sounds);

}  // namespace scenes
