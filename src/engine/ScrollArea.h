// Scrolls a content child inside the viewport this component sits on: dragging moves the content
// with the pointer, the mouse wheel moves it too, and it is kept within its bounds (no elastic
// overshoot). The viewport clips its children for drawing and for the pointer; give it a graphic
// (it may be fully transparent) so drags between the items are caught too.
#pragma once

#include "engine/Component.h"
#include "engine/Geometry.h"
#include "engine/PointerHandlers.h"
#include "engine/Signal.h"

namespace engine {

class GameObject;

class ScrollArea : public Component, public IDragHandler, public IScrollHandler {
 public:
  GameObject* content = nullptr;  // a child of this object
  bool horizontal = false;
  bool vertical = true;
  Signal<Vec2> onValueChanged;  // the new normalizedPosition

  // 0..1 per axis: x 0 shows the content's left edge and 1 its right edge; y 0 shows its bottom
  // edge and 1 its top (canvas y is up). An axis whose content fits the viewport reads x 0, y 1.
  Vec2 normalizedPosition() const;
  void SetNormalizedPosition(Vec2 position);
  // Scrolls the least distance that brings `item` (inside the content) wholly into view, or as
  // much of it as fits.
  void ScrollIntoView(const GameObject& item);

  void OnDrag(const PointerEventData& event) override;
  // Only the vertical axis follows the wheel when both scroll; a horizontal-only area takes it.
  void OnScroll(const PointerEventData& event) override;

 protected:
  void Awake() override;
  void OnEnable() override;
  void LateUpdate() override;

 private:
  struct Extent {
    Rect view;     // the viewport's rectangle
    Rect content;  // the content's rectangle, both in the viewport's space
  };
  Extent Measure() const;
  // Moves the content by a canvas-space delta along the axes that scroll, then clamps.
  void MoveBy(Vec2 canvasDelta);
  void Clamp();
  void NotifyIfMoved();

  Vec2 notified_;
};

}  // namespace engine
