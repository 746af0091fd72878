// Colour arithmetic on raster pixels for the picture tests: distances, the nearest seat colour and
// how far apart two whole pictures look.
#pragma once

#include <algorithm>
#include <cmath>
#include <cstdint>

#include "art/Palette.h"
#include "engine/Bitmap.h"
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

// The pixel as it shows over white, so transparent pixels of any colour look alike.
inline engine::Color OverWhite(uint32_t pixel) {
  const engine::Color c = ColourOf(pixel);
  const auto channel = [alpha = c.a / 255.0](uint8_t value) {
    return static_cast<uint8_t>(std::lround(255 - (255 - value) * alpha));
  };
  return {channel(c.r), channel(c.g), channel(c.b), 255};
}

// The mean RGB distance between two pictures of the same size, each seen over white.
inline double MeanDistance(const engine::Bitmap& a, const engine::Bitmap& b) {
  double total = 0;
  for (size_t i = 0; i < a.pixels.size(); ++i)
    total += Distance(OverWhite(a.pixels[i]), OverWhite(b.pixels[i]));
  return a.pixels.empty() ? 0 : total / static_cast<double>(a.pixels.size());
}

}  // namespace art::pixels
