/*
 * Holds a picture as a function that makes pixels on request, or as one shared bitmap that is
 * returned whatever size is asked for.
 */
#include "engine/Sprite.h"

#include <atomic>

namespace engine {

namespace {
// Counts up from 1 atomically, so sprites created on different threads still get different ids.
uint64_t NextSpriteId() {
  static std::atomic<uint64_t> next{1};
  return next++;
}
}  // namespace

Sprite::Sprite(std::string name, Vec2 size, Rasterizer rasterize)
    : name_(std::move(name)), size_(size), rasterize_(std::move(rasterize)), id_(NextSpriteId()) {}

SpritePtr Sprite::FromBitmap(std::string name, Bitmap bitmap) {
  auto fixed = std::make_shared<const Bitmap>(std::move(bitmap));
  Vec2 size{static_cast<float>(fixed->width), static_cast<float>(fixed->height)};
  auto sprite =
      std::make_shared<Sprite>(std::move(name), size, [fixed](int, int) { return *fixed; });
  sprite->fixed_ = fixed;
  return sprite;
}

Bitmap Sprite::Rasterize(int pixelWidth, int pixelHeight) const {
  if (fixed_) return *fixed_;
  // Without a rasterizer the result is an empty bitmap.
  return rasterize_ ? rasterize_(pixelWidth, pixelHeight) : Bitmap{};
}

}  // namespace engine
