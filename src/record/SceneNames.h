// The names of the game's three scenes.
#pragma once

#include <string_view>

namespace record {

inline constexpr std::string_view kSplash = "Splash";
inline constexpr std::string_view kLauncher = "Launcher";
inline constexpr std::string_view kGameOffline = "GameOffline";

}  // namespace record
