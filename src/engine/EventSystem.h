// Turns the frame's pointer and keyboard events into calls on UI components. Pointer events are
// hit-tested from the topmost raycast target down (the reverse of draw order, within clips,
// skipping canvas groups that let the pointer through); each kind of handler is looked for on the
// hit object and then up its ancestors. It also keeps the keyboard focus (a text field, which
// keeps every key but Tab) and hands the other keys to the focus ring's navigator.
// Add it to the engine after Input, so it reads the events Input has just taken in.
#pragma once

#include <memory>
#include <optional>
#include <utility>
#include <vector>

#include "engine/DrawList.h"
#include "engine/Engine.h"
#include "engine/KeyboardNavigator.h"
#include "engine/PointerHandlers.h"

namespace engine {

class EventSystem : public EngineService {
 public:
  // Moving the pointer farther than this (canvas units) while pressed makes the press a drag.
  static constexpr float kDragThreshold = 12;

  explicit EventSystem(Engine& engine) : engine_(engine), navigator_(*this, engine.scenes) {}
  // The event system of the current engine, or nullptr.
  static EventSystem* Current();

  void BeforeUpdate() override;

  // The object whose graphic catches the pointer at this canvas point, or nullptr.
  GameObject* HitTest(Vec2 canvasPosition);
  // The canvas point at the centre of an object's rectangle: where a tap on it is aimed.
  static Vec2 CanvasCenter(const GameObject& object);

  // The component that has the keyboard, or nullptr.
  Component* Focused() const;
  // Gives the keyboard to `target` if it is a focus handler that accepts it; nullptr blurs.
  void SetFocus(Component* target);
  bool IsDragging() const { return press_ && press_->dragging; }
  // A press and release at once at a canvas point, delivered as a tap there would be; what the
  // keyboard uses to press the object it focused, without counting as mouse use.
  void Tap(Vec2 canvasPosition);
  // The key went down in this frame and no text field kept it.
  bool KeyDownOutsideText(Key key) const;

  KeyboardNavigator& navigator() { return navigator_; }

 private:
  template <typename T>
  struct HandlerRef {
    T* handler = nullptr;
    Component* component = nullptr;
    std::weak_ptr<const bool> life;
    // The handler, while its object lives and it is active and enabled.
    T* Get() const {
      return handler && !life.expired() && component->isActiveAndEnabled() ? handler : nullptr;
    }
  };
  struct Press {
    Vec2 position;
    Vec2 last;
    HandlerRef<IPointerDownHandler> down;
    HandlerRef<IPointerUpHandler> up;
    HandlerRef<IPointerClickHandler> click;
    HandlerRef<IDragHandler> drag;
    HandlerRef<IFocusHandler> focus;
    bool moved = false;  // went past the drag threshold: no longer a tap
    bool dragging = false;
    bool released = false;  // OnPointerUp sent
  };

  template <typename T>
  static HandlerRef<T> FindHandler(GameObject* from);
  void PointerPressed(Vec2 position);
  void PointerMoved(Vec2 position);
  void PointerReleased(Vec2 position);
  void Scrolled(Vec2 position, float amount);
  // The press handler hears the release (once), a drag ends; true when the press was a tap.
  bool Finish(Press& press, Vec2 position);
  void EndPress(Press& press, Vec2 position);
  void ChangeFocus(HandlerRef<IFocusHandler> next);
  void KeyPressedNow(const KeyPressed& key);
  // Moving to a new place, a press or the wheel: the mouse is in use.
  void NotePointer(const InputEvent& event);

  Engine& engine_;
  DrawList drawList_;
  std::optional<Press> press_;
  HandlerRef<IFocusHandler> focus_;
  KeyboardNavigator navigator_;
  std::vector<Key> keysOutsideText_;
  std::optional<Vec2> pointerAt_;
};

}  // namespace engine
