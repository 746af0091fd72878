// The shop's touches of the device: the tap and refusal vibrations (only while the player's
// vibration setting is on) and the places its toasts sit.
#pragma once

#include "engine/Geometry.h"

namespace shop {

inline constexpr engine::Vec2 kMiddleCentre{540, 960};

void TapVibration();
void RefusalVibration();

}  // namespace shop
