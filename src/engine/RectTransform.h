// Where an object sits inside its parent: anchors, pivot, position, size, scale and rotation,
// the layout model of the 1080 × 1920 canvas. Canvas space is y-up, as the layout data is.
#pragma once

#include "engine/Geometry.h"

namespace engine {

struct RectTransform {
  Vec2 anchorMin{0.5f, 0.5f};
  Vec2 anchorMax{0.5f, 0.5f};
  Vec2 pivot{0.5f, 0.5f};
  Vec2 anchoredPosition{0, 0};
  Vec2 sizeDelta{100, 100};
  Vec2 localScale{1, 1};
  float localRotation = 0;  // degrees, counter-clockwise

  // Fills the parent, less an inset on every side.
  RectTransform& Stretch(float inset = 0);
  // Anchored at one point of the parent (pivot at the same point), at an offset, with a size.
  RectTransform& Place(Vec2 anchor, Vec2 position, Vec2 size);

  // The object's own rectangle, relative to its pivot, for a parent rectangle.
  Rect LocalRect(const Rect& parentRect) const;
  // Maps the object's own space into its parent's space.
  Affine LocalToParent(const Rect& parentRect) const;
};

}  // namespace engine
