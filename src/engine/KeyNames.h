// Key names as the keyboard layer spells them, for script lines that press keys.
#pragma once

#include <string>
#include <string_view>

namespace engine {

// A key name split from its modifier: "shift+Tab" is Tab held with Shift.
struct KeyChord {
  std::string key;
  bool shift = false;
};
KeyChord ReadKeyName(std::string_view name);

// A key name as the keyboard layer spells it ("Escape", "Return", "space", "a", "F11"), with an
// optional "shift+" in front.
bool IsKeyName(std::string_view name);

}  // namespace engine
