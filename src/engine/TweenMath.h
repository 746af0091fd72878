// Blending of the value types that tweens and animator tracks animate, and whole-unit snapping.
#pragma once

#include <algorithm>
#include <cmath>
#include <cstdint>

#include "engine/Geometry.h"

namespace engine {

// Progress t may leave [0, 1] (back and elastic eases): floats and points extrapolate,
// colour channels are held inside their range. Written so that t = 1 gives b exactly.
inline float Mix(float a, float b, float t) { return a * (1 - t) + b * t; }
inline Vec2 Mix(Vec2 a, Vec2 b, float t) { return a * (1 - t) + b * t; }

inline uint8_t MixChannel(uint8_t a, uint8_t b, float t) {
  return static_cast<uint8_t>(std::clamp(std::lround(Mix(a, b, t)), 0L, 255L));
}
inline Color Mix(Color a, Color b, float t) {
  return {MixChannel(a.r, b.r, t), MixChannel(a.g, b.g, t), MixChannel(a.b, b.b, t),
          MixChannel(a.a, b.a, t)};
}

inline float Snap(float v) { return std::round(v); }
inline Vec2 Snap(Vec2 v) { return {std::round(v.x), std::round(v.y)}; }
inline Color Snap(Color c) { return c; }

// Opacity as a fraction in [0, 1] and as a colour's alpha byte.
inline float AlphaOf(Color c) { return static_cast<float>(c.a) / 255.0f; }
inline uint8_t AlphaByte(float alpha) {
  return static_cast<uint8_t>(std::lround(std::clamp(alpha, 0.0f, 1.0f) * 255.0f));
}

}  // namespace engine
