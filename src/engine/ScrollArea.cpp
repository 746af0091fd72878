// Content offset arithmetic in the viewport's space.
#include "engine/ScrollArea.h"

#include <algorithm>
#include <cmath>

#include "engine/ClipRect.h"
#include "engine/GameObject.h"

namespace engine {

namespace {

// The shift that brings one axis of the content within bounds. Content longer than the view may
// range between either end lining up with the view's; shorter content lines up with the view's low
// end, or with its high end when `pinHighEnd` (a vertical list starts at its top).
float ClampShift(float contentLow, float contentLength, float viewLow, float viewLength,
                 bool pinHighEnd) {
  const float hidden = contentLength - viewLength;
  if (hidden <= 0) {
    const float rest = pinHighEnd ? viewLow + viewLength - contentLength : viewLow;
    return rest - contentLow;
  }
  return std::clamp(contentLow, viewLow - hidden, viewLow) - contentLow;
}

// How far content must move along one axis so [low, high] shows within [viewLow, viewHigh]; the
// low end wins when the item is longer than the view.
float ShiftToShow(float low, float high, float viewLow, float viewHigh) {
  if (low < viewLow) return viewLow - low;
  if (high > viewHigh) return std::max(viewHigh - high, viewLow - low);
  return 0;
}

float Normalized(float contentLow, float contentLength, float viewLow, float viewLength,
                 float whenFits) {
  const float hidden = contentLength - viewLength;
  return hidden > 0 ? std::clamp((viewLow - contentLow) / hidden, 0.0f, 1.0f) : whenFits;
}

}  // namespace

void ScrollArea::Awake() {
  if (!gameObject().GetComponent<ClipRect>()) gameObject().AddComponent<ClipRect>();
}

void ScrollArea::OnEnable() {
  Clamp();
  notified_ = normalizedPosition();
}

void ScrollArea::LateUpdate() {
  // The content may have grown or shrunk during the frame.
  Clamp();
  NotifyIfMoved();
}

ScrollArea::Extent ScrollArea::Measure() const {
  const Rect view = gameObject().LocalRect();
  const Rect local = content->rect().LocalRect(view);
  const Affine toView = content->rect().LocalToParent(view);
  const Vec2 a = toView.Apply(local.Min()), b = toView.Apply(local.Max());
  const Vec2 low{std::min(a.x, b.x), std::min(a.y, b.y)},
      high{std::max(a.x, b.x), std::max(a.y, b.y)};
  return {view, {low.x, low.y, high.x - low.x, high.y - low.y}};
}

Vec2 ScrollArea::normalizedPosition() const {
  if (!content) return {0, 1};
  const Extent e = Measure();
  return {Normalized(e.content.x, e.content.width, e.view.x, e.view.width, 0),
          Normalized(e.content.y, e.content.height, e.view.y, e.view.height, 1)};
}

void ScrollArea::SetNormalizedPosition(Vec2 position) {
  if (!content) return;
  const Extent e = Measure();
  Vec2& offset = content->rect().anchoredPosition;
  const float hiddenX = e.content.width - e.view.width, hiddenY = e.content.height - e.view.height;
  if (hiddenX > 0)
    offset.x += (e.view.x - std::clamp(position.x, 0.0f, 1.0f) * hiddenX) - e.content.x;
  if (hiddenY > 0)
    offset.y += (e.view.y - std::clamp(position.y, 0.0f, 1.0f) * hiddenY) - e.content.y;
  Clamp();
  NotifyIfMoved();
}

void ScrollArea::ScrollIntoView(const GameObject& item) {
  const Rect view = gameObject().CanvasBounds();
  const Rect shown = item.CanvasBounds();
  MoveBy(
      {horizontal ? ShiftToShow(shown.x, shown.x + shown.width, view.x, view.x + view.width) : 0,
       vertical ? ShiftToShow(shown.y, shown.y + shown.height, view.y, view.y + view.height) : 0});
}

void ScrollArea::Clamp() {
  if (!content) return;
  const Extent e = Measure();
  Vec2& offset = content->rect().anchoredPosition;
  offset.x += ClampShift(e.content.x, e.content.width, e.view.x, e.view.width, false);
  offset.y += ClampShift(e.content.y, e.content.height, e.view.y, e.view.height, true);
}

void ScrollArea::MoveBy(Vec2 canvasDelta) {
  if (!content) return;
  // Into the viewport's space, which a scaled or rotated ancestor may stretch.
  Affine toView = gameObject().LocalToCanvas().Inverse();
  toView.tx = toView.ty = 0;
  const Vec2 delta = toView.Apply(canvasDelta);
  Vec2& offset = content->rect().anchoredPosition;
  if (horizontal) offset.x += delta.x;
  if (vertical) offset.y += delta.y;
  Clamp();
  NotifyIfMoved();
}

void ScrollArea::NotifyIfMoved() {
  const Vec2 now = normalizedPosition();
  if (std::abs(now.x - notified_.x) < 1e-4f && std::abs(now.y - notified_.y) < 1e-4f) return;
  notified_ = now;
  onValueChanged.Invoke(now);
}

void ScrollArea::OnDrag(const PointerEventData& event) { MoveBy(event.delta); }

void ScrollArea::OnScroll(const PointerEventData& event) {
  // Positive amounts move the content up, or left when only the horizontal axis scrolls.
  MoveBy(vertical ? Vec2{0, event.scrollAmount} : Vec2{-event.scrollAmount, 0});
}

}  // namespace engine
