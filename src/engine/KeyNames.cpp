// Kept apart from the display so a script parser can check key names without a window.
#include "engine/KeyNames.h"

#include <SDL.h>

#include <string>

namespace engine {

bool IsKeyName(std::string_view name) {
  return SDL_GetKeyFromName(std::string(name).c_str()) != SDLK_UNKNOWN;
}

}  // namespace engine
