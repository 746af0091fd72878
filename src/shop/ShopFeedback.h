// Where the shop's toasts sit.
#pragma once

#include "engine/Geometry.h"

namespace shop {

inline constexpr engine::Vec2 kMiddleCentre{540, 960};

}  // namespace shop
