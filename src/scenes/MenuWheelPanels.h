// The menu's prize panels: the spin wheel, the fortune wheel and the daily-rewards pop-up, with
// the home buttons that open them.
#pragma once

#include <string_view>

#include "engine/GameObject.h"
#include "engine/Geometry.h"

class AudioManager;
class Launcher;

namespace scenes {

// Their three buttons go to the home grid's places from `firstSlot` on, as `slotAt` lays them.
void AddWheelPanels(engine::GameObject& canvas, engine::GameObject& home, Launcher& hub,
                    AudioManager& sounds, engine::Vec2 (*slotAt)(std::string_view));

}  // namespace scenes
