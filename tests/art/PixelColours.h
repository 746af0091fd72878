// Colour arithmetic on raster pixels for the picture tests: distances and the nearest seat colour.
#pragma once

#include <algorithm>
#include <cmath>
#include <cstdint>

#include "art/Palette.h"
#include "engine/Geometry.h"

namespace art::pixels {

inline engine::Color ColourOf(uint32_t pixel) {
  return {static_cast<uint8_t>(pixel >> 16), static_cast<uint8_t>(pixel >> 8),
          static_cast<uint8_t>(pixel), static_cast<uint8_t>(pixel >> 24)};
}

// Euclidean distance in RGB, ignoring alpha.
inline double Distance(engine::Color a, engine::Color b) {
  return std::hypot(a.r - b.r, a.g - b.g, a.b - b.b);
}

inline double Distance(uint32_t pixel, engine::Color colour) {
  return Distance(ColourOf(pixel), colour);
}

inline bool Opaque(uint32_t pixel) { return pixel >> 24 == 0xFF; }

// Index into palette::kSeatColours of the seat colour closest to the pixel.
inline int NearestSeat(uint32_t pixel) {
  const auto& seats = palette::kSeatColours;
  return static_cast<int>(std::min_element(seats.begin(), seats.end(),
                                           [pixel](engine::Color a, engine::Color b) {
                                             return Distance(pixel, a) < Distance(pixel, b);
                                           }) -
                          seats.begin());
}

}  // namespace art::pixels
