// Finds an object by a path of names joined by "/". A path whose first name is not a root object
// starts at the one object of that name anywhere in the loaded scenes, so scripts and tests can
// say "Modeselectpanel/OnlineButton" without spelling the whole tree.
#pragma once

#include <string>
#include <string_view>

#include "engine/SceneManager.h"

namespace engine {

struct PathLookup {
  GameObject* object = nullptr;
  std::string error;  // why nothing was found; empty on success
};

PathLookup ResolvePath(const SceneManager& scenes, std::string_view path);

}  // namespace engine
