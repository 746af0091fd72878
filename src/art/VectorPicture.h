// A picture drawn by cairo in canvas units, rasterised crisply at whatever size it is shown.
#pragma once

#include <cairo.h>

#include <functional>
#include <string>

#include "engine/Bitmap.h"
#include "engine/Geometry.h"
#include "engine/Sprite.h"

namespace art {

class VectorPicture {
 public:
  // Draws into the area (0, 0)-(width, height) in canvas units.
  using DrawFunction = std::function<void(cairo_t* cr, double width, double height)>;

  VectorPicture(engine::Vec2 naturalSize, DrawFunction draw);

  // The canvas is scaled uniformly, by the smaller of the two pixel-per-unit ratios, so shapes
  // never distort: at the natural aspect the draw function sees the natural size; shown wider or
  // taller it sees a wider or taller area and lays itself out in it. Empty for a size below one
  // pixel.
  engine::Bitmap Render(int pixelWidth, int pixelHeight) const;

  static engine::SpritePtr MakeSprite(std::string name, engine::Vec2 naturalSize,
                                      DrawFunction draw);

 private:
  engine::Vec2 naturalSize_;
  DrawFunction draw_;
};

}  // namespace art
