// The graphics of the loaded scenes in draw order (scene order, then tree order depth first, an
// object's own graphics before its children), each with what its ancestors decide for it: where
// it is, its inherited opacity, its clip and whether it may catch the pointer. The renderer draws
// the list front to back; hit-testing walks it backwards, so both follow the same rules.
#pragma once

#include <optional>
#include <vector>

#include "engine/Geometry.h"

namespace engine {

class GameObject;
class Graphic;
class SceneManager;

struct DrawItem {
  Graphic* graphic = nullptr;
  Affine toCanvas;
  Rect localRect;
  float alpha = 1;             // product of the canvas groups above
  bool blocksRaycasts = true;  // false under a canvas group that lets the pointer through
  std::optional<Rect> clip;    // canvas space, from the clipping ancestors
};

class DrawList {
 public:
  void Build(const SceneManager& scenes);
  const std::vector<DrawItem>& Items() const { return items_; }
  // The object whose graphic catches the pointer at this canvas point (the topmost raycast
  // target there, within its clip), or nullptr.
  GameObject* TopmostAt(Vec2 canvasPosition) const;
  // Something drawn above all of `object` and its children catches the pointer at this point.
  bool CoversAt(const GameObject& object, Vec2 canvasPosition) const;

 private:
  struct Inherited {
    Affine toCanvas;
    Rect rect;
    float alpha = 1;
    bool blocksRaycasts = true;
    std::optional<Rect> clip;
  };
  void Visit(const GameObject& object, const Inherited& parent);
  // The index of the topmost item that catches the pointer at this point, or items_.size().
  size_t TopmostIndexAt(Vec2 canvasPosition) const;

  std::vector<DrawItem> items_;
};

}  // namespace engine
