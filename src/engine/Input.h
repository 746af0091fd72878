// The input of a frame as a queue of neutral events. The window backend, the scripted driver and
// tests all push the same events, so a scripted tap goes through the same path as a mouse click.
// Positions are canvas coordinates (1080 × 1920, y-up).
#pragma once

#include <optional>
#include <string>
#include <variant>
#include <vector>

#include "engine/Engine.h"
#include "engine/Geometry.h"

namespace engine {

// The keys the game listens to; letters and digits only where a screen has a use for them.
enum class Key {
  Back,
  Enter,
  Backspace,
  Delete,
  Left,
  Right,
  Home,
  End,
  Tab,
  Up,
  Down,
  Space,
  P,
  Digit1,
  Digit2,
  Digit3,
  Digit4
};

struct PointerDown {
  Vec2 position;
};
struct PointerMove {
  Vec2 position;
};
struct PointerUp {
  Vec2 position;
};
struct Wheel {
  Vec2 position;
  float amount;
};  // positive scrolls content up, in canvas units
struct KeyPressed {
  Key key;
  bool shift = false;  // held with Shift (Shift+Tab goes back)
};
struct TextTyped {
  std::string text;
};  // UTF-8
struct FileDropped {
  std::string path;
};
// The window gained or lost the keyboard focus (the player switched away and back).
struct FocusChanged {
  bool focused;
};
// The window was minimised or brought back: the desktop's way of suspending an app.
struct Suspended {
  bool suspended;
};

using InputEvent = std::variant<PointerDown, PointerMove, PointerUp, Wheel, KeyPressed, TextTyped,
                                FileDropped, FocusChanged, Suspended>;

class Input : public EngineService {
 public:
  void Push(InputEvent event) { queued_.push_back(std::move(event)); }

  // The events of the current frame, in order; consumers (the event system, text fields,
  // pickers) read them during the frame.
  const std::vector<InputEvent>& FrameEvents() const { return frame_; }
  bool GetKeyDown(Key key) const;
  std::optional<std::string> DroppedFile() const;
  // The last focus change of this frame, if any: true when the window got the focus back.
  std::optional<bool> FocusChange() const { return Last<FocusChanged>(&FocusChanged::focused); }
  // The last suspension change of this frame, if any: true when the window was minimised.
  std::optional<bool> SuspendChange() const { return Last<Suspended>(&Suspended::suspended); }
  std::optional<Vec2> PointerPosition() const { return pointer_; }

  void BeforeUpdate() override;

 private:
  template <typename Event>
  std::optional<bool> Last(bool Event::*field) const {
    std::optional<bool> last;
    for (const InputEvent& event : frame_)
      if (const auto* found = std::get_if<Event>(&event)) last = found->*field;
    return last;
  }

  std::vector<InputEvent> queued_;
  std::vector<InputEvent> frame_;
  std::optional<Vec2> pointer_;
};

// The input service of the current engine.
Input& CurrentInput();

}  // namespace engine
