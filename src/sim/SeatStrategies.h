// The bot strategy of each seat, read from a comma-separated list such as "priority,random".
#pragma once

#include <array>
#include <string>
#include <string_view>
#include <vector>

#include "match/rules/BotMatch.h"

namespace sim {

using StrategyTable = std::array<rules::Strategy, rules::kSeats>;  // seat n at n-1

inline constexpr std::array<rules::Strategy, 2> kStrategies = {rules::Strategy::kPriority,
                                                               rules::Strategy::kRandom};

struct ParsedStrategies {
  StrategyTable strategies{};
  std::string error;  // empty when the list was good
};

// The seats in play for a player count, in seat order.
std::vector<int> SeatsInPlay(int players);

// One entry per seat in play, in seat order, or one entry for them all. Seats not in play keep
// priority, which no match reads.
ParsedStrategies ParseStrategies(std::string_view list, int players);

std::string_view StrategyName(rules::Strategy strategy);

}  // namespace sim
