// Small value types shared by the whole engine: points, rectangles, colours and 2D affine maps.
#pragma once

#include <cmath>
#include <cstdint>

namespace engine {

struct Vec2 {
  float x = 0;
  float y = 0;

  friend Vec2 operator+(Vec2 a, Vec2 b) { return {a.x + b.x, a.y + b.y}; }
  friend Vec2 operator-(Vec2 a, Vec2 b) { return {a.x - b.x, a.y - b.y}; }
  friend Vec2 operator*(Vec2 a, float s) { return {a.x * s, a.y * s}; }
  friend Vec2 operator*(Vec2 a, Vec2 b) { return {a.x * b.x, a.y * b.y}; }
  friend bool operator==(Vec2 a, Vec2 b) = default;
};

// `t` is not clamped: from 0 to 10, a `t` of 1.5 gives 15.
inline Vec2 Lerp(Vec2 a, Vec2 b, float t) { return a + (b - a) * t; }

struct Rect {
  float x = 0;  // left
  float y = 0;  // bottom (canvas space is y-up, like the layout data)
  float width = 0;
  float height = 0;

  Vec2 Min() const { return {x, y}; }
  Vec2 Max() const { return {x + width, y + height}; }
  Vec2 Size() const { return {width, height}; }
  bool Contains(Vec2 p) const {
    // All edges are inclusive, so a point on the border shared by two rectangles is in both.
    return p.x >= x && p.x <= x + width && p.y >= y && p.y <= y + height;
  }
  friend bool operator==(const Rect&, const Rect&) = default;
};

struct Color {
  uint8_t r = 255;
  uint8_t g = 255;
  uint8_t b = 255;
  uint8_t a = 255;

  static constexpr Color Rgb(uint32_t rgb, uint8_t alpha = 255) {
    // Each cast keeps the low 8 bits: 0x102030 gives 16, 32, 48. Bits above the lowest 24 are
    // dropped.
    return {static_cast<uint8_t>(rgb >> 16), static_cast<uint8_t>(rgb >> 8),
            static_cast<uint8_t>(rgb), alpha};
  }
  Color WithAlpha(uint8_t alpha) const { return {r, g, b, alpha}; }
  friend bool operator==(Color, Color) = default;
};

// Maps a point p to (a*p.x + c*p.y + tx, b*p.x + d*p.y + ty).
struct Affine {
  float a = 1, b = 0, c = 0, d = 1, tx = 0, ty = 0;

  static Affine Translate(Vec2 t) { return {1, 0, 0, 1, t.x, t.y}; }
  static Affine Scale(Vec2 s) { return {s.x, 0, 0, s.y, 0, 0}; }
  // Positive angles turn anticlockwise with y up: 90 degrees takes (1, 0) to about (0, 1).
  static Affine RotateDegrees(float degrees) {
    const float r = degrees * static_cast<float>(M_PI) / 180.0f;
    const float cs = std::cos(r), sn = std::sin(r);
    return {cs, sn, -sn, cs, 0, 0};
  }

  Vec2 Apply(Vec2 p) const { return {a * p.x + c * p.y + tx, b * p.x + d * p.y + ty}; }
  // The product applies `n` first, then `m`. Translate({10, 0}) * Scale({2, 2}) takes (1, 1) to
  // (12, 2); the reverse order gives (22, 2).
  friend Affine operator*(const Affine& m, const Affine& n) {
    return {m.a * n.a + m.c * n.b, m.b * n.a + m.d * n.b,          m.a * n.c + m.c * n.d,
            m.b * n.c + m.d * n.d, m.a * n.tx + m.c * n.ty + m.tx, m.b * n.tx + m.d * n.ty + m.ty};
  }
  Affine Inverse() const {
    const float det = a * d - b * c;
    // A map that flattens the plane has no inverse; the all-zero result sends every point to (0,
    // 0) and avoids dividing by zero.
    if (det == 0) return {0, 0, 0, 0, 0, 0};
    const float ia = d / det, ib = -b / det, ic = -c / det, id = a / det;
    // The offset is undone in the inverted axes: scale 2 with tx 10 inverts to scale 0.5 with tx
    // -5, so 12 returns to 1.
    return {ia, ib, ic, id, -(ia * tx + ic * ty), -(ib * tx + id * ty)};
  }
  // Mirrored maps and quarter turns are also refused, and the zero tests are exact.
  bool IsAxisAligned() const { return b == 0 && c == 0 && a > 0 && d > 0; }
  friend bool operator==(const Affine&, const Affine&) = default;
};

}  // namespace engine
