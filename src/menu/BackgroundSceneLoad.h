// The background scene load the bootstrap, the hub and the loading screen share: load with the
// switch held back, and allow it once the load is nearly done.
#pragma once

#include <string>

#include "engine/Routine.h"

namespace menu {

inline constexpr float kActivationProgress = 0.89f;

engine::Routine LoadSceneInBackground(std::string scene);

}  // namespace menu
