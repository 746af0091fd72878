/*
 * Turns anchors, pivot and offsets into a rectangle and a matrix for whatever parent rectangle the
 * caller passes. LocalRect and LocalToParent resolve the same layout, so they must be given the
 * same parent: the rectangle is measured from the pivot, and the matrix puts that pivot in the
 * parent.
 */
#include "engine/RectTransform.h"

namespace engine {

namespace {
struct Layout {
  Vec2 pivotPosition;
  Vec2 size;
};

// Stretch(20) in a parent 1000 wide starting at 0 gives a span of 1000, a pivot at 500 and a width
// of 1000 - 40 = 960.
Layout Resolve(const RectTransform& t, const Rect& parent) {
  const Vec2 anchorLow = parent.Min() + t.anchorMin * parent.Size();
  const Vec2 anchorHigh = parent.Min() + t.anchorMax * parent.Size();
  const Vec2 span = anchorHigh - anchorLow;
  return {anchorLow + span * t.pivot + t.anchoredPosition, span + t.sizeDelta};
}
}  // namespace

RectTransform& RectTransform::Stretch(float inset) {
  anchorMin = {0, 0};
  anchorMax = {1, 1};
  pivot = {0.5f, 0.5f};
  anchoredPosition = {0, 0};
  sizeDelta = {-2 * inset, -2 * inset};
  return *this;
}

RectTransform& RectTransform::Place(Vec2 anchor, Vec2 position, Vec2 size) {
  anchorMin = anchorMax = pivot = anchor;
  anchoredPosition = position;
  sizeDelta = size;
  return *this;
}

Rect RectTransform::LocalRect(const Rect& parentRect) const {
  const Vec2 size = Resolve(*this, parentRect).size;
  return {-pivot.x * size.x, -pivot.y * size.y, size.x, size.y};
}

Affine RectTransform::LocalToParent(const Rect& parentRect) const {
  const Layout layout = Resolve(*this, parentRect);
  Affine m = Affine::Translate(layout.pivotPosition);
  if (localRotation != 0) m = m * Affine::RotateDegrees(localRotation);
  if (localScale.x != 1 || localScale.y != 1) m = m * Affine::Scale(localScale);
  return m;
}

}  // namespace engine
