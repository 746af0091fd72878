// The ring as bands of quads around a rounded rectangle.
#include "engine/FocusRing.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <numbers>
#include <vector>

#include "engine/GameObject.h"
#include "engine/Painter.h"

namespace engine {

namespace {

// Canvas units outside the object's edge.
constexpr float kGap = 4;
constexpr float kEdgeWidth = 20;
constexpr float kBrightFrom = 5;
constexpr float kBrightTo = 15;
constexpr float kCornerRadius = 22;
constexpr int kCornerSteps = 6;

// Points of a rounded rectangle `outset` canvas units outside `rect` (local space), where one
// local unit is `unit` canvas units along each axis; the same count for every outset.
std::vector<Vec2> Outline(const Rect& rect, Vec2 unit, float outset) {
  const float radius =
      std::min(kCornerRadius, std::min(rect.width * unit.x, rect.height * unit.y) / 2) + outset;
  const Vec2 inset{(radius - outset) / unit.x, (radius - outset) / unit.y};
  const Vec2 r{radius / unit.x, radius / unit.y};
  const std::array<Vec2, 4> centres{
      Vec2{rect.x + rect.width - inset.x, rect.y + rect.height - inset.y},
      Vec2{rect.x + inset.x, rect.y + rect.height - inset.y},
      Vec2{rect.x + inset.x, rect.y + inset.y},
      Vec2{rect.x + rect.width - inset.x, rect.y + inset.y}};
  std::vector<Vec2> points;
  for (size_t corner = 0; corner < centres.size(); ++corner) {
    for (int step = 0; step <= kCornerSteps; ++step) {
      const float angle = static_cast<float>(std::numbers::pi / 2) *
                          (static_cast<float>(corner) + static_cast<float>(step) / kCornerSteps);
      points.push_back(centres[corner] + Vec2{std::cos(angle) * r.x, std::sin(angle) * r.y});
    }
  }
  return points;
}

// The band between two outsets, one quad per outline segment.
void DrawBand(Painter& painter, const GameObject& object, float from, float to, Color color) {
  const Affine toCanvas = object.LocalToCanvas();
  const Vec2 unit{std::hypot(toCanvas.a, toCanvas.b), std::hypot(toCanvas.c, toCanvas.d)};
  if (unit.x <= 0 || unit.y <= 0) return;
  const Rect rect = object.LocalRect();
  const std::vector<Vec2> inner = Outline(rect, unit, from);
  const std::vector<Vec2> outer = Outline(rect, unit, to);
  for (size_t i = 0; i < inner.size(); ++i) {
    const size_t next = (i + 1) % inner.size();
    const std::array<Vec2, 4> quad{outer[i], outer[next], inner[next], inner[i]};
    painter.DrawFan(nullptr, toCanvas, {}, quad, color);
  }
}

}  // namespace

void DrawFocusRing(Painter& painter, const GameObject& object) {
  DrawBand(painter, object, kGap, kGap + kEdgeWidth, kFocusRingEdgeColor);
  DrawBand(painter, object, kGap + kBrightFrom, kGap + kBrightTo, kFocusRingColor);
}

}  // namespace engine
