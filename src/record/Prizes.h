// The prize rules in one place: what each match costs to enter and what a win pays, for the
// menu, the match screen and their captions alike.
#pragma once

#include <array>
#include <cstdint>
#include <optional>
#include <span>
#include <string>
#include <string_view>

#include "record/Payout.h"

namespace record {

// One stake level of the online match (a city): its prize, its entry fee (half the prize) and
// the short labels its card shows.
struct StakeLevel {
  int prize;
  std::string_view prizeLabel;
  std::string_view feeLabel;

  int fee() const { return prize / 2; }
};

// The cities of the online match, cheapest first.
inline constexpr std::array<StakeLevel, 11> kCities = {{
    {500, "500", "Entry Fee: 250"},
    {1000, "1K", "Entry Fee: 500"},
    {5000, "5K", "Entry Fee: 2.5K"},
    {10000, "10K", "Entry Fee: 5K"},
    {50000, "50K", "Entry Fee: 25K"},
    {100000, "100K", "Entry Fee: 50K"},
    {500000, "500K", "Entry Fee: 250K"},
    {1000000, "1M", "Entry Fee: 500K"},
    {5000000, "5M", "Entry Fee: 2.5M"},
    {10000000, "10M", "Entry Fee: 5M"},
    {50000000, "50M", "Entry Fee: 25M"},
}};

inline constexpr int kComputerMatchFee = 500;
inline constexpr int kComputerWinPrize = 1000;
// Only this much of the computer's prize counts toward the lifetime coins.
inline constexpr int kComputerWinTowardTotal = 500;
// A spin comes with every third win against the computer.
inline constexpr int kComputerWinsPerSpin = 3;

std::optional<StakeLevel> ByPrize(std::span<const StakeLevel> levels, int prize);
std::optional<StakeLevel> ByFee(std::span<const StakeLevel> levels, int fee);

// What the winner of an online match takes: twice the entry fee.
int64_t OnlinePrize(int64_t fee);
// "Coins" twice the fee, "TotalCoins" the fee, a gem, a spin and a win; a negative fee pays as 0.
Payout OnlineWinPayout(int64_t fee);
// The computer's prize, with a spin when this win makes the count a multiple of three.
Payout ComputerWinPayout(int64_t gamesWonBefore);

// The online prize as the match's prize banner shows it: the city's short label, except for the
// dearest city, whose prize keeps its full figure like any fee outside the table.
std::string BannerPrizeText(int fee);
// "Entry Fee: 500   Prize: 1,000", the computer match's terms on its panel.
std::string ComputerMatchTerms();

}  // namespace record
