// The menu's prize data: the spin wheel's slices, the fortune wheel's cost and the daily rewards.
#pragma once

#include <array>
#include <string_view>

#include "art/Palette.h"
#include "engine/Geometry.h"

namespace scenes::wheeldata {

struct Slice {
  std::string_view text;  // shows the prize of its position
  int chance;
  engine::Color color;
};

// In wheel order; the big prizes are the rare ones.
inline constexpr std::array<Slice, 8> kSpinSlices = {{
    {"1000", 30, art::palette::kRed},
    {"5000", 12, art::palette::kBlue},
    {"8000", 6, art::palette::kGreen},
    {"12000", 3, art::palette::kYellow},
    {"5000", 12, art::palette::kRed},
    {"500", 40, art::palette::kBlue},
    {"450", 40, art::palette::kGreen},
    {"17000", 2, art::palette::kYellow},
}};

inline constexpr int kFortuneTurnCost = 300;

struct Daily {
  std::string_view unit;
  int reward;
};

inline constexpr std::array<Daily, 7> kDailyRewards = {{
    {"Coins", 500},
    {"Coins", 1000},
    {"Gems", 2},
    {"Coins", 2000},
    {"Coins", 3000},
    {"Gems", 5},
    {"Coins", 5000},
}};

}  // namespace scenes::wheeldata
