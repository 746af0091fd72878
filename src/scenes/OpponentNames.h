// The names a simulated online opponent can bear, one for each of its 240 pictures.
#pragma once

#include <array>
#include <string_view>

namespace scenes {

inline constexpr int kOpponentCount = 240;

extern const std::array<std::string_view, kOpponentCount> kOpponentNames;

}  // namespace scenes
