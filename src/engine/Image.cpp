// Image drawing: the picture fitted to the rectangle, then cut by the fill.
#include "engine/Image.h"

#include <algorithm>
#include <cmath>
#include <vector>

#include "engine/GameObject.h"
#include "engine/Painter.h"
#include "engine/Resources.h"

namespace engine {

namespace {

Rect FitAspect(const Rect& rect, Vec2 natural) {
  if (natural.x <= 0 || natural.y <= 0 || rect.width <= 0 || rect.height <= 0) return rect;
  const float scale = std::min(rect.width / natural.x, rect.height / natural.y);
  const Vec2 size = natural * scale;
  return {rect.x + (rect.width - size.x) / 2, rect.y + (rect.height - size.y) / 2, size.x, size.y};
}

// The point where a ray from the centre of the square [-1, 1]² leaves it. Angles are taken on the
// square and then stretched to the rectangle, so a quarter fill always ends in a corner.
Vec2 OnSquare(float degrees) {
  const float r = degrees * static_cast<float>(M_PI) / 180.0f;
  const float c = std::cos(r), s = std::sin(r);
  const float reach = std::max(std::abs(c), std::abs(s));
  return {c / reach, s / reach};
}

// The sector of the rectangle swept from `startDegrees` by `sweepDegrees` (negative: clockwise),
// as a fan around the centre: centre, start, the corners passed, end.
std::vector<Vec2> Sector(const Rect& rect, float startDegrees, float sweepDegrees) {
  std::vector<Vec2> square{{0, 0}, OnSquare(startDegrees)};
  const float end = startDegrees + sweepDegrees;
  const float step = sweepDegrees < 0 ? -90.0f : 90.0f;
  // The first corner (at 45° + k·90°) strictly past the start in the direction of the sweep.
  float corner = 45.0f + 90.0f * (step < 0 ? std::ceil((startDegrees - 45.0f) / 90.0f) - 1
                                           : std::floor((startDegrees - 45.0f) / 90.0f) + 1);
  for (; step < 0 ? corner > end : corner < end; corner += step) square.push_back(OnSquare(corner));
  square.push_back(OnSquare(end));
  std::vector<Vec2> points;
  for (const Vec2 p : square) {
    points.push_back({rect.x + (p.x + 1) / 2 * rect.width, rect.y + (p.y + 1) / 2 * rect.height});
  }
  return points;
}

}  // namespace

bool Image::SetSprite(std::string_view path) {
  SpritePtr found = Resources::LoadSprite(path);
  if (!found) return false;
  sprite = std::move(found);
  return true;
}

float Image::EnlargingScale(const Affine& toCanvas) const {
  // Steps of an eighth: a scale animation above 1 rasterises a handful of times, not every frame.
  constexpr float kStep = 8;
  const Vec2 own = gameObject().rect().localScale;
  const float ownArea = std::abs(own.x * own.y);
  if (ownArea <= 0) return 1;
  const float inherited =
      std::sqrt(std::abs(toCanvas.a * toCanvas.d - toCanvas.b * toCanvas.c) / ownArea);
  return std::max(1.0f, std::round(inherited * kStep) / kStep);
}

void Image::Draw(Painter& painter, const Affine& toCanvas, const Rect& localRect, float alpha) {
  const Color tint = DrawColor(alpha);
  const float amount = fillMethod == FillMethod::None ? 1 : std::clamp(fillAmount, 0.0f, 1.0f);
  if (tint.a == 0 || amount <= 0) return;
  const Rect rect = preserveAspect && sprite ? FitAspect(localRect, sprite->Size()) : localRect;
  // The texture is made for the whole layout rectangle before its own scale, and before an
  // ancestors' scale below 1: a changing fill or a scale animation (a dialog popping in) reuses
  // one texture instead of rasterising every frame, at the price of a slightly resampled picture
  // while it is scaled. Ancestors that enlarge it (a board grown to fill a wide window) count,
  // in steps, so it stays sharp.
  const Painter::Texture* texture =
      sprite ? painter.SpriteTexture(*sprite, rect.Size() * EnlargingScale(toCanvas), tint)
             : nullptr;
  if (sprite && !texture) return;
  Rect part = rect;
  switch (fillMethod) {
    case FillMethod::None:
      break;
    case FillMethod::Horizontal:
      part.width *= amount;
      if (fillOrigin == kOriginRight) part.x += rect.width - part.width;
      break;
    case FillMethod::Vertical:
      part.height *= amount;
      if (fillOrigin == kOriginTop) part.y += rect.height - part.height;
      break;
    case FillMethod::Radial360:
      if (amount < 1) {
        const float start =
            std::clamp(fillOrigin, 0, 3) * 90.0f - 90.0f;  // bottom, right, top, left
        const float sweep = amount * (fillClockwise ? -360.0f : 360.0f);
        painter.DrawFan(texture, toCanvas, rect, Sector(rect, start, sweep), tint);
        return;
      }
      break;
  }
  painter.DrawQuad(texture, toCanvas, rect, part, tint);
}

}  // namespace engine
