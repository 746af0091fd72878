// The tournament screens' data: the cards with their total prizes and invented player ranges,
// the entrants' first names in seating order and the pace of the bracket.
#pragma once

#include <array>
#include <string_view>

namespace scenes::tournamentdata {

struct Cup {
  std::string_view name;
  int totalPrize;
  int minPlayers;
  int maxPlayers;   // excluded
  bool comingSoon;  // shown, but it only says it is coming
};

inline constexpr std::array<Cup, 4> kCups = {{
    {"Bronze Cup", 8000, 120, 400, false},
    {"Silver Cup", 40000, 60, 200, false},
    {"Gold Cup", 200000, 20, 90, false},
    {"Diamond Cup", 800000, 8, 40, true},
}};

inline constexpr std::array<std::string_view, 8> kEntrantNames = {
    "Mira", "Tomas", "Leila", "Jonah", "Priya", "Oskar", "Nadia", "Felix"};

// A step every second and a half: the bracket runs to its winner in under half a minute.
inline constexpr double kStepSeconds = 1.5;

}  // namespace scenes::tournamentdata
