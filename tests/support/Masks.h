// Binary masks of pictures, for tests that compare shapes rather than colours, and the colour
// filters a test sees a picture through: greyscale and a simulated deuteranopia.
#pragma once

#include <cstdint>
#include <functional>
#include <vector>

#include "engine/Bitmap.h"

namespace testsupport {

using Mask = std::vector<bool>;

struct Rgb {
  double r, g, b;
};

inline Rgb RgbOf(uint32_t pixel) {
  return {static_cast<double>(pixel >> 16 & 0xFF), static_cast<double>(pixel >> 8 & 0xFF),
          static_cast<double>(pixel & 0xFF)};
}

inline double Luma(Rgb c) { return 0.299 * c.r + 0.587 * c.g + 0.114 * c.b; }

// How a pixel looks to a viewer, as a colour.
using ColourFilter = std::function<Rgb(Rgb)>;

inline Rgb Greyscale(Rgb c) {
  const double grey = Luma(c);
  return {grey, grey, grey};
}

// Machado, Oliveira and Fernandes (2009), deuteranopia at full severity.
inline Rgb Deuteranopia(Rgb c) {
  return {0.367322 * c.r + 0.860646 * c.g - 0.227968 * c.b,
          0.280085 * c.r + 0.672501 * c.g + 0.047413 * c.b,
          -0.011820 * c.r + 0.042940 * c.g + 0.968881 * c.b};
}

inline Mask MaskOf(const engine::Bitmap& picture, const std::function<bool(uint32_t)>& keep) {
  Mask mask(picture.pixels.size());
  for (size_t i = 0; i < mask.size(); ++i) mask[i] = keep(picture.pixels[i]);
  return mask;
}

inline int Count(const Mask& mask) {
  int set = 0;
  for (const bool bit : mask) set += bit;
  return set;
}

// The share of the two masks' union where they differ: 0 for the same shape, 1 for shapes apart.
inline double Difference(const Mask& a, const Mask& b) {
  int either = 0, one = 0;
  for (size_t i = 0; i < a.size() && i < b.size(); ++i) {
    either += a[i] || b[i];
    one += a[i] != b[i];
  }
  return either == 0 ? 0 : static_cast<double>(one) / either;
}

// The share of all pixels where two masks of one size differ.
inline double ShareDiffering(const Mask& a, const Mask& b) {
  int one = 0;
  for (size_t i = 0; i < a.size() && i < b.size(); ++i) one += a[i] != b[i];
  return a.empty() ? 0 : static_cast<double>(one) / static_cast<double>(a.size());
}

}  // namespace testsupport
