// Moving, keeping and pressing the keyboard's focus.
#include "engine/KeyboardNavigator.h"

#include <algorithm>

#include "engine/EventSystem.h"
#include "engine/FocusOrder.h"
#include "engine/FocusRing.h"
#include "engine/GameObject.h"
#include "engine/ScrollArea.h"
#include "engine/Selectable.h"
#include "engine/TextField.h"

namespace engine {

namespace {
// Enough to find the way back out of a few nested panels.
constexpr size_t kRemembered = 16;

// Enter counts too: pressed while the ring is hidden, it shows the ring and presses nothing.
bool Moves(Key key) {
  return key == Key::Tab || key == Key::Left || key == Key::Right || key == Key::Up ||
         key == Key::Down || key == Key::Enter;
}
}  // namespace

std::vector<Selectable*> KeyboardNavigator::Order() const {
  std::vector<Selectable*> order = FocusOrder(scenes_);
  if (narrowing_) narrowing_(order);
  return order;
}

Selectable* KeyboardNavigator::Focused() const {
  return recent_.empty() ? nullptr : recent_.front().Get();
}

// Walks the history newest first, so the focus can return to what held it before a panel opened. A
// destroyed object gives null from Get and is skipped before its pointer is compared.
Selectable* KeyboardNavigator::Reachable(const std::vector<Selectable*>& order) const {
  for (const Ref& ref : recent_) {
    if (Selectable* earlier = ref.Get(); earlier && std::ranges::count(order, earlier))
      return earlier;
  }
  return order.empty() ? nullptr : order.front();
}

void KeyboardNavigator::Remember(Selectable& target) {
  // Erasing before inserting keeps each live object in the history once and drops the dead ones,
  // so they use up none of the remembered places.
  std::erase_if(recent_, [&](const Ref& ref) { return ref.Get() == &target || !ref.Get(); });
  recent_.insert(recent_.begin(), {&target, target.gameObject().LifeToken()});
  if (recent_.size() > kRemembered) recent_.resize(kRemembered);
}

void KeyboardNavigator::Focus(Selectable& target) {
  // A screen moving the ring never takes the typing away from the player.
  if (events_.Focused() && events_.Focused() != &target) return;
  MoveTo(target);
}

// Step comes here directly, without the guard in Focus, so a key can move out of a text field that
// has the typing.
void KeyboardNavigator::MoveTo(Selectable& target) {
  Remember(target);
  focusReachable_ = true;
  if (ScrollArea* list = EnclosingScrollArea(target.gameObject()))
    list->ScrollIntoView(target.gameObject());
  // A text field reached by the keyboard takes the typing; leaving one gives the typing back.
  auto* field = dynamic_cast<TextField*>(&target);
  if (field || events_.Focused()) events_.SetFocus(field);
}

// Just the history changes here: there is no scrolling and no call back into the event system.
void KeyboardNavigator::OnTextFieldFocused(Selectable& field) { Remember(field); }

bool KeyboardNavigator::Press(Selectable& target) {
  DrawList drawList;
  drawList.Build(scenes_);
  if (!TapReaches(target, drawList)) return false;
  if (ScrollArea* list = EnclosingScrollArea(target.gameObject()))
    list->ScrollIntoView(target.gameObject());
  // The centre is read after the scrolling, which may have moved the target; a point taken earlier
  // could land on something else.
  events_.Tap(EventSystem::CanvasCenter(target.gameObject()));
  return true;
}

void KeyboardNavigator::SetNarrowing(const void* owner, Narrowing narrowing) {
  narrowingOwner_ = owner;
  narrowing_ = std::move(narrowing);
}

void KeyboardNavigator::ClearNarrowing(const void* owner) {
  // A screen closing late must not remove the narrowing that a newer owner has set since.
  if (owner != narrowingOwner_) return;
  narrowingOwner_ = nullptr;
  narrowing_ = nullptr;
}

void KeyboardNavigator::OnKey(const KeyPressed& key) {
  if (!ringShown_) {
    ringShown_ = true;
    KeepFocusReachable();
    // The first key only shows where the focus is; keys that are not about the focus still act.
    if (Moves(key.key)) return;
  }
  switch (key.key) {
    case Key::Tab:
      Step(key.shift ? -1 : 1);
      break;
    case Key::Right:
    case Key::Down:
      Step(1);
      break;
    case Key::Left:
    case Key::Up:
      Step(-1);
      break;
    case Key::Enter:
      if (Selectable* focused = Focused()) Press(*focused);
      break;
    default:
      break;
  }
}

void KeyboardNavigator::Step(int by) {
  const std::vector<Selectable*> order = Order();
  if (order.empty()) return;
  const auto count = static_cast<int>(order.size());
  const auto at = std::ranges::find(order, Focused());
  // From outside the order, forward starts at the first object and back at the last.
  const int from = at == order.end() ? (by > 0 ? -1 : 0) : static_cast<int>(at - order.begin());
  // The remainder keeps the sign of its left side, hence the added count: with 3 objects, one step
  // back from 0 gives -1, then 2, the last one.
  MoveTo(*order[static_cast<size_t>(((from + by) % count + count) % count)]);
}

bool KeyboardNavigator::DisabledForAMoment(const Selectable& selectable) const {
  if (!selectable.isActiveAndEnabled() || selectable.IsInteractable()) return false;
  DrawList drawList;
  drawList.Build(scenes_);
  const GameObject& object = selectable.gameObject();
  return !drawList.CoversAt(object, EventSystem::CanvasCenter(object));
}

void KeyboardNavigator::KeepFocusReachable() {
  // Returning here leaves the history alone, so the same object is still the focus once it can be
  // pressed again.
  if (const Selectable* focused = Focused(); focused && DisabledForAMoment(*focused)) {
    focusReachable_ = false;
    return;
  }
  const std::vector<Selectable*> order = Order();
  Selectable* reachable = Reachable(order);
  focusReachable_ = reachable != nullptr;
  // MoveTo also scrolls its target into view, so calling it for an unchanged focus would pull the
  // list back to it on every call.
  if (reachable && reachable != Focused()) MoveTo(*reachable);
}

void KeyboardNavigator::DrawRing(Painter& painter) const {
  if (!ringShown_ || !focusReachable_) return;
  if (const Selectable* focused = Focused()) DrawFocusRing(painter, focused->gameObject());
}

}  // namespace engine
