// A picture drawn by cairo in canvas units, rasterised crisply at whatever size it is shown.
#include "art/VectorPicture.h"

#include <algorithm>
#include <memory>

#include "art/Cairo.h"

namespace art {

VectorPicture::VectorPicture(engine::Vec2 naturalSize, DrawFunction draw)
    : naturalSize_(naturalSize), draw_(std::move(draw)) {}

engine::Bitmap VectorPicture::Render(int pixelWidth, int pixelHeight) const {
  // Both sizes are divisors below, so an empty natural size has to be turned away first.
  if (naturalSize_.x <= 0 || naturalSize_.y <= 0) return {};
  return DrawBitmap(pixelWidth, pixelHeight, [&](cairo_t* cr) {
    // A natural size of 100 x 50 shown at 400 x 100 has ratios 4 and 2; the scale is 2 and the
    // draw function sees 200 x 50.
    const double scale =
        std::min(pixelWidth / double{naturalSize_.x}, pixelHeight / double{naturalSize_.y});
    cairo_scale(cr, scale, scale);
    draw_(cr, pixelWidth / scale, pixelHeight / scale);
  });
}

engine::SpritePtr VectorPicture::MakeSprite(std::string name, engine::Vec2 naturalSize,
                                            DrawFunction draw) {
  VectorPicture picture(naturalSize, std::move(draw));
  // The lambda holds its own copy of the picture, so the sprite can render at new sizes long after
  // this local one is gone.
  return std::make_shared<engine::Sprite>(
      std::move(name), naturalSize,
      [picture](int width, int height) { return picture.Render(width, height); });
}

}  // namespace art
