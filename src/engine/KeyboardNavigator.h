// The keyboard's focus ring: Tab, Shift+Tab and the arrows walk the focus order (FocusOrder.h),
// Enter presses the focused object as a tap on its centre would. The ring shows only while the
// keyboard is in use: any mouse use hides it, and the first key after that shows it on the object
// focused last (or the first one) without acting. The event system owns it and feeds it the keys
// a text field does not keep.
#pragma once

#include <functional>
#include <memory>
#include <vector>

#include "engine/Input.h"

namespace engine {

class EventSystem;
class Painter;
class SceneManager;
class Selectable;

class KeyboardNavigator {
 public:
  // A screen may narrow the order while it is up (the match offers only its highlighted pawns).
  using Narrowing = std::function<void(std::vector<Selectable*>& order)>;

  KeyboardNavigator(EventSystem& events, const SceneManager& scenes)
      : events_(events), scenes_(scenes) {}

  // What the keys walk now: the focus order, narrowed.
  std::vector<Selectable*> Order() const;
  Selectable* Focused() const;
  bool RingShown() const { return ringShown_; }
  // Moves the focus (a text field also gets the keyboard), unless a text field has the keyboard;
  // the ring shows only if it did.
  void Focus(Selectable& target);
  // Presses `target` as a tap on its centre would; false when a tap would not reach it now.
  bool Press(Selectable& target);
  // One owner at a time; ClearNarrowing by another owner does nothing.
  void SetNarrowing(const void* owner, Narrowing narrowing);
  void ClearNarrowing(const void* owner);
  // Draws the ring around the focused object, above everything else.
  void DrawRing(Painter& painter) const;

  // From the event system: a key no text field kept, the mouse in use, a field took the keyboard.
  void OnKey(const KeyPressed& key);
  void OnPointerUsed() { ringShown_ = false; }
  void OnTextFieldFocused(Selectable& field);
  // Once a frame while the ring shows: the focus leaves what can no longer be reached. A focused
  // object still in sight but disabled (a die while it rolls) keeps the focus, the ring hidden
  // until it can be pressed again or something else is focused.
  void KeepFocusReachable();

 private:
  struct Ref {
    Selectable* selectable = nullptr;
    std::weak_ptr<const bool> life;
    Selectable* Get() const { return life.expired() ? nullptr : selectable; }
  };
  // The focused object if it is in `order`, else the most recent earlier focus that is, else
  // the first of `order`.
  Selectable* Reachable(const std::vector<Selectable*>& order) const;
  // Shown, uncovered, only not interactable now.
  bool DisabledForAMoment(const Selectable& selectable) const;
  void Step(int by);
  void MoveTo(Selectable& target);
  void Remember(Selectable& target);

  EventSystem& events_;
  const SceneManager& scenes_;
  // Most recent first; the head is the focus.
  std::vector<Ref> recent_;
  bool ringShown_ = false;
  // The focus is in the order: the ring has something to go around.
  bool focusReachable_ = false;
  const void* narrowingOwner_ = nullptr;
  Narrowing narrowing_;
};

}  // namespace engine
