// The colour names of the four seats; the pawn sprites and the rules' tests of "red" and
// "yellow" go by these names.
#pragma once

#include <array>
#include <string_view>

inline constexpr std::array<std::string_view, 4> kSeatColours = {"yellow", "green", "red", "blue"};

// The colour of seat 1..4.
constexpr std::string_view SeatColour(int seat) { return kSeatColours[seat - 1]; }
