// What components implement to hear from the event system. The event system finds each kind on
// the object the pointer hit or on its nearest ancestor that has one.
#pragma once

#include <string_view>

#include "engine/Geometry.h"
#include "engine/Input.h"

namespace engine {

struct PointerEventData {
  Vec2 position;       // canvas, y-up
  Vec2 pressPosition;  // where the press began
  Vec2 delta;          // canvas units moved since the previous drag event
  float scrollAmount = 0;
};

class IPointerDownHandler {
 public:
  virtual ~IPointerDownHandler() = default;
  virtual void OnPointerDown(const PointerEventData& event) = 0;
};

// Sent to the handler that got the press, when the pointer is released or when the press turns
// into a drag.
class IPointerUpHandler {
 public:
  virtual ~IPointerUpHandler() = default;
  virtual void OnPointerUp(const PointerEventData& event) = 0;
};

// A press and release on the same handler with no drag in between.
class IPointerClickHandler {
 public:
  virtual ~IPointerClickHandler() = default;
  virtual void OnPointerClick(const PointerEventData& event) = 0;
};

// A drag begins once a press moves past the drag threshold; the first OnDrag carries the whole
// distance from the press, later ones the distance since the previous event.
class IDragHandler {
 public:
  virtual ~IDragHandler() = default;
  virtual void OnBeginDrag(const PointerEventData&) {}
  virtual void OnDrag(const PointerEventData& event) = 0;
  virtual void OnEndDrag(const PointerEventData&) {}
};

class IScrollHandler {
 public:
  virtual ~IScrollHandler() = default;
  virtual void OnScroll(const PointerEventData& event) = 0;
};

// Takes the keyboard: clicking it focuses it, clicking anywhere else blurs it.
class IFocusHandler {
 public:
  virtual ~IFocusHandler() = default;
  virtual bool IsFocusable() const = 0;
  virtual void OnFocus() = 0;
  virtual void OnBlur() = 0;
  virtual void OnTextTyped(std::string_view text) = 0;
  virtual void OnKeyPressed(Key key) = 0;
};

}  // namespace engine
