// Key names as the keyboard layer spells them, for script lines that press keys.
#pragma once

#include <string_view>

namespace engine {

// A key name as the keyboard layer spells it ("Escape", "Return", "space", "a", "F11").
bool IsKeyName(std::string_view name);

}  // namespace engine
