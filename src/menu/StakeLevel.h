// One stake level of the online match (a city): its prize, its entry fee (half the prize) and
// the short labels its card shows.
#pragma once

#include <optional>
#include <span>
#include <string_view>

namespace menu {

struct StakeLevel {
  int prize;
  std::string_view prizeLabel;
  std::string_view feeLabel;

  int fee() const { return prize / 2; }
};

inline std::optional<StakeLevel> ByPrize(std::span<const StakeLevel> levels, int prize) {
  for (const StakeLevel& level : levels)
    if (level.prize == prize) return level;
  return std::nullopt;
}

inline std::optional<StakeLevel> ByFee(std::span<const StakeLevel> levels, int fee) {
  for (const StakeLevel& level : levels)
    if (level.fee() == fee) return level;
  return std::nullopt;
}

}  // namespace menu
