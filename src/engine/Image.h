// A picture or a plain colour rectangle, tinted by `color`, optionally filled only in part: from
// one side for bars, or radially for timer rings.
#pragma once

#include <string_view>

#include "engine/Graphic.h"
#include "engine/Sprite.h"

namespace engine {

enum class FillMethod { None, Horizontal, Vertical, Radial360 };

class Image : public Graphic {
 public:
  // fillOrigin values. Horizontal: left or right; Vertical: bottom or top; Radial360: where the
  // sweep starts.
  static constexpr int kOriginLeft = 0, kOriginRight = 1;
  static constexpr int kOriginBottom = 0, kOriginTop = 1;
  static constexpr int kRadialBottom = 0, kRadialRight = 1, kRadialTop = 2, kRadialLeft = 3;

  Image() = default;
  explicit Image(SpritePtr picture) : sprite(std::move(picture)) {}

  SpritePtr sprite;  // null draws a plain `color` rectangle
  bool preserveAspect = false;
  FillMethod fillMethod = FillMethod::None;
  int fillOrigin = 0;
  float fillAmount = 1;  // 0..1
  bool fillClockwise = true;

  // Shows the picture at a resource path; a path with no picture keeps the current one. Returns
  // whether the picture was found.
  bool SetSprite(std::string_view path);

  void Draw(Painter& painter, const Affine& toCanvas, const Rect& localRect, float alpha) override;

 private:
  // How much the ancestors enlarge the picture on the canvas, at least 1.
  float EnlargingScale(const Affine& toCanvas) const;
};

}  // namespace engine
