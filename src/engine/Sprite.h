// A picture resource: a natural size in canvas units and a way to produce pixels at any size.
// Art drawn by code rasterises at the size it is shown, so it stays crisp at every window size;
// pictures from files carry one bitmap that the renderer scales.
#pragma once

#include <functional>
#include <memory>
#include <string>

#include "engine/Bitmap.h"
#include "engine/Geometry.h"

namespace engine {

class Sprite {
 public:
  using Rasterizer = std::function<Bitmap(int pixelWidth, int pixelHeight)>;

  Sprite(std::string name, Vec2 size, Rasterizer rasterize);
  static std::shared_ptr<const Sprite> FromBitmap(std::string name, Bitmap bitmap);

  const std::string& Name() const { return name_; }
  Vec2 Size() const { return size_; }
  // Unique per sprite object, so caches can key on it without holding the sprite.
  uint64_t Id() const { return id_; }
  // True when the picture is one fixed bitmap; the renderer then rasterises it only once.
  bool IsFixedBitmap() const { return fixed_ != nullptr; }
  Bitmap Rasterize(int pixelWidth, int pixelHeight) const;

 private:
  std::string name_;
  Vec2 size_;
  Rasterizer rasterize_;
  std::shared_ptr<const Bitmap> fixed_;
  uint64_t id_;
};

using SpritePtr = std::shared_ptr<const Sprite>;

}  // namespace engine
