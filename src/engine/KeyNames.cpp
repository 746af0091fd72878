// Kept apart from the display so a script parser can check key names without a window.
#include "engine/KeyNames.h"

#include <SDL.h>

namespace engine {

namespace {
constexpr std::string_view kShift = "shift+";
}  // namespace

KeyChord ReadKeyName(std::string_view name) {
  const bool shift = name.size() > kShift.size() &&
                     SDL_strncasecmp(name.data(), kShift.data(), kShift.size()) == 0;
  if (shift) name.remove_prefix(kShift.size());
  return {std::string(name), shift};
}

bool IsKeyName(std::string_view name) {
  return SDL_GetKeyFromName(ReadKeyName(name).key.c_str()) != SDLK_UNKNOWN;
}

}  // namespace engine
