// Pointer presses, drags, clicks, wheel and keyboard routing.
#include "engine/EventSystem.h"

#include <algorithm>
#include <cmath>

#include "engine/GameObject.h"
#include "engine/Graphic.h"
#include "engine/Selectable.h"

namespace engine {

namespace {
float Distance(Vec2 a, Vec2 b) { return std::hypot(a.x - b.x, a.y - b.y); }
}  // namespace

EventSystem* EventSystem::Current() {
  return Engine::HasCurrent() ? Engine::Get().FindService<EventSystem>() : nullptr;
}

// The nearest object wins, and on it the first active component of the kind; a disabled one is
// passed over, so an ancestor may take its place. A null start gives an empty reference. The life
// token lets the reference be kept across frames and still notice that its object died.
template <typename T>
EventSystem::HandlerRef<T> EventSystem::FindHandler(GameObject* from) {
  for (GameObject* object = from; object; object = object->parent()) {
    for (const auto& component : object->Components()) {
      if (!component->isActiveAndEnabled()) continue;
      if (auto* handler = dynamic_cast<T*>(component.get()))
        return {handler, component.get(), object->LifeToken()};
    }
  }
  return {};
}

// Events are handled strictly in arrival order, so text typed after a release that focused a field
// reaches that field within the same frame.
void EventSystem::BeforeUpdate() {
  const Input* input = engine_.FindService<Input>();
  if (!input) return;
  // The keyboard does not stay with a handler that went inactive.
  if (focus_.handler && !focus_.Get()) ChangeFocus({});
  keysOutsideText_.clear();
  for (const InputEvent& event : input->FrameEvents()) {
    NotePointer(event);
    if (const auto* down = std::get_if<PointerDown>(&event)) {
      PointerPressed(down->position);
    } else if (const auto* move = std::get_if<PointerMove>(&event)) {
      PointerMoved(move->position);
    } else if (const auto* up = std::get_if<PointerUp>(&event)) {
      PointerReleased(up->position);
    } else if (const auto* wheel = std::get_if<Wheel>(&event)) {
      Scrolled(wheel->position, wheel->amount);
    } else if (const auto* key = std::get_if<KeyPressed>(&event)) {
      KeyPressedNow(*key);
    } else if (const auto* typed = std::get_if<TextTyped>(&event)) {
      if (IFocusHandler* focused = focus_.Get()) focused->OnTextTyped(typed->text);
    }
  }
  if (navigator_.RingShown()) navigator_.KeepFocusReachable();
}

// A focused field takes the key and the navigator doesn't see it; Tab is the exception, so the
// keyboard can always leave the field. Back is given to the field and also recorded, so
// KeyDownOutsideText reports it either way.
void EventSystem::KeyPressedNow(const KeyPressed& key) {
  IFocusHandler* field = focus_.Get();
  if (field && key.key != Key::Tab) {
    field->OnKeyPressed(key.key);
    // The back key stays the back key while typing.
    if (key.key == Key::Back) keysOutsideText_.push_back(key.key);
    return;
  }
  keysOutsideText_.push_back(key.key);
  navigator_.OnKey(key);
}

bool EventSystem::KeyDownOutsideText(Key key) const {
  return std::ranges::find(keysOutsideText_, key) != keysOutsideText_.end();
}

void EventSystem::NotePointer(const InputEvent& event) {
  if (std::holds_alternative<PointerDown>(event) || std::holds_alternative<Wheel>(event)) {
    navigator_.OnPointerUsed();
  } else if (const auto* move = std::get_if<PointerMove>(&event)) {
    // A window can report the pointer where it already was (on showing, on focus): not a move.
    if (pointerAt_ && !(*pointerAt_ == move->position)) navigator_.OnPointerUsed();
    // The first move only records a position, since there is nothing yet to compare it with.
    pointerAt_ = move->position;
  }
}

// A press still being held is ended first by PointerPressed, and no press is left open afterwards.
void EventSystem::Tap(Vec2 canvasPosition) {
  PointerPressed(canvasPosition);
  PointerReleased(canvasPosition);
}

// Rebuilds the list for every test, so the answer includes what earlier handlers changed in this
// frame.
GameObject* EventSystem::HitTest(Vec2 canvasPosition) {
  drawList_.Build(engine_.scenes);
  return drawList_.TopmostAt(canvasPosition);
}

Vec2 EventSystem::CanvasCenter(const GameObject& object) {
  const Rect local = object.LocalRect();
  // The rectangle's origin need not be its centre: x -50 with width 100 gives 0, which is then
  // carried into canvas space.
  return object.LocalToCanvas().Apply({local.x + local.width / 2, local.y + local.height / 2});
}

// Unlike HandlerRef::Get this doesn't ask whether the component is enabled, so one just disabled
// is still reported until the focus changes.
Component* EventSystem::Focused() const {
  return focus_.handler && !focus_.life.expired() ? focus_.component : nullptr;
}

// A null, inactive or unwilling target leaves the reference empty, which takes the keyboard from
// whoever has it.
void EventSystem::SetFocus(Component* target) {
  HandlerRef<IFocusHandler> next;
  if (auto* handler = dynamic_cast<IFocusHandler*>(target);
      handler && target->isActiveAndEnabled() && handler->IsFocusable()) {
    next = {handler, target, target->gameObject().LifeToken()};
  }
  ChangeFocus(std::move(next));
}

void EventSystem::ChangeFocus(HandlerRef<IFocusHandler> next) {
  if (next.handler == focus_.handler) return;
  // The new focus is in place before OnBlur runs, so code called from there already sees it.
  // Refocusing the same handler stopped above and causes no blur.
  const HandlerRef<IFocusHandler> previous = std::exchange(focus_, std::move(next));
  // A handler that is being disabled still hears that it lost the keyboard.
  if (previous.handler && !previous.life.expired()) previous.handler->OnBlur();
  if (IFocusHandler* now = focus_.Get()) {
    now->OnFocus();
    if (auto* field = dynamic_cast<Selectable*>(focus_.component))
      navigator_.OnTextFieldFocused(*field);
  }
}

void EventSystem::PointerPressed(Vec2 position) {
  // A press that never saw its release (it happened outside the window) ends without a click.
  if (press_) {
    Press stale = std::move(*press_);
    press_.reset();
    Finish(stale, stale.last);
  }
  GameObject* hit = HitTest(position);
  // Handlers are settled at the press and kept until the release, so a drag goes on with the same
  // object after the pointer has left it. Each kind is searched separately: a button may take the
  // click while a list around it takes the drag.
  press_ = Press{position,
                 position,
                 FindHandler<IPointerDownHandler>(hit),
                 FindHandler<IPointerUpHandler>(hit),
                 FindHandler<IPointerClickHandler>(hit),
                 FindHandler<IDragHandler>(hit),
                 FindHandler<IFocusHandler>(hit)};
  if (IPointerDownHandler* handler = press_->down.Get())
    handler->OnPointerDown({position, position, {}, 0});
}

void EventSystem::PointerMoved(Vec2 position) {
  if (!press_) return;
  Press& press = *press_;
  const Vec2 delta = position - press.last;
  press.last = position;
  if (press.dragging) {
    if (IDragHandler* handler = press.drag.Get())
      handler->OnDrag({position, press.position, delta, 0});
    return;
  }
  // With a threshold of 12, going from (100, 100) to (107, 109) is about 11.4 and stays a tap;
  // (108, 109) is about 12.04 and doesn't. A press that moved without finding a drag handler
  // ignores further moves.
  if (press.moved || Distance(position, press.position) <= kDragThreshold) return;
  press.moved = true;
  // The pressed object hears its release before the drag begins, so it isn't left looking pressed
  // during the drag.
  EndPress(press, position);
  if (IDragHandler* handler = press.drag.Get()) {
    press.dragging = true;
    // The drag starts from the press, so what is dragged keeps up with the pointer.
    const PointerEventData event{position, press.position, position - press.position, 0};
    handler->OnBeginDrag(event);
    handler->OnDrag(event);
  }
}

void EventSystem::PointerReleased(Vec2 position) {
  if (!press_) return;
  // A release can come at a place no move reported. Treating it as a move first lets a far release
  // count as a drag instead of a click.
  if (!(position == press_->last)) PointerMoved(position);
  // Taken out of press_ before any handler runs, so a handler that calls Tap starts a new press
  // without touching this one.
  Press press = std::move(*press_);
  press_.reset();
  if (!Finish(press, position)) return;
  // Tested again because OnPointerUp may have changed what lies under the pointer.
  GameObject* hit = HitTest(position);
  const auto focusHere = FindHandler<IFocusHandler>(hit);
  const bool focusable = focusHere.Get() && focusHere.handler == press.focus.handler &&
                         focusHere.handler->IsFocusable();
  // A tap focuses only when press and release found the same willing handler. Any other tap clears
  // the focus, so tapping beside a field ends typing; a drag returned earlier and leaves the focus
  // alone.
  ChangeFocus(focusable ? focusHere : HandlerRef<IFocusHandler>{});
  const auto clickHere = FindHandler<IPointerClickHandler>(hit);
  // Get is asked after the focus change, whose callbacks may have disabled or destroyed the
  // clicked object.
  if (IPointerClickHandler* handler = press.click.Get(); handler && clickHere.handler == handler) {
    handler->OnPointerClick({position, press.position, {}, 0});
  }
}

bool EventSystem::Finish(Press& press, Vec2 position) {
  EndPress(press, position);
  if (press.dragging) {
    if (IDragHandler* handler = press.drag.Get())
      handler->OnEndDrag({position, press.position, {}, 0});
  }
  // Tests moved rather than dragging: going past the threshold with nothing to drag still rules
  // out a click.
  return !press.moved;
}

void EventSystem::EndPress(Press& press, Vec2 position) {
  if (press.released) return;
  // Set before the call, as both the start of a drag and Finish come through here and OnPointerUp
  // must be sent once.
  press.released = true;
  if (IPointerUpHandler* handler = press.up.Get())
    handler->OnPointerUp({position, press.position, {}, 0});
}

// The wheel needs no press. It goes to the nearest scroll handler at or above the hit object, so
// turning it over an item inside a scrolling list moves the list.
void EventSystem::Scrolled(Vec2 position, float amount) {
  const auto handler = FindHandler<IScrollHandler>(HitTest(position));
  if (IScrollHandler* target = handler.Get()) target->OnScroll({position, position, {}, amount});
}

}  // namespace engine
