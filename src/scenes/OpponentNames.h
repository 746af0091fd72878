// The names a simulated online opponent can bear, one for each of its 240 pictures, and the
// computer characters' names.
#pragma once

#include <array>
#include <string_view>

namespace scenes {

inline constexpr int kOpponentCount = 240;

extern const std::array<std::string_view, kOpponentCount> kOpponentNames;

// The computer opponent of the easy, hard and pro levels.
inline constexpr std::array<std::string_view, 3> kComputerNames = {"Robo Rookie", "Captain Cog",
                                                                   "Grand Gizmo"};

}  // namespace scenes
