// Reading the per-seat strategy list and naming strategies.
#include "sim/SeatStrategies.h"

#include <fmt/format.h>

#include <optional>

#include "match/rules/MatchState.h"

namespace sim {

namespace {

// Turns a comma-separated strategy list into a table indexed by seat. ParseStrategies splits the
// list, checks the entry count against the seats in play and looks up each name. The lookup
// compares with StrategyName, so reading and printing share one spelling.
std::optional<rules::Strategy> StrategyNamed(std::string_view name) {
  for (const rules::Strategy strategy : kStrategies)
    if (StrategyName(strategy) == name) return strategy;
  return std::nullopt;
}

std::vector<std::string_view> SplitAtCommas(std::string_view list) {
  std::vector<std::string_view> entries;
  for (size_t start = 0;;) {
    const size_t comma = list.find(',', start);
    // After the last comma the position is npos, and substr cuts the oversized length to the end
    // of the list. An empty list gives one empty entry, and "a,,b" gives three, the middle one
    // empty.
    entries.push_back(list.substr(start, comma - start));
    if (comma == std::string_view::npos) return entries;
    start = comma + 1;
  }
}

}  // namespace

std::vector<int> SeatsInPlay(int players) {
  std::vector<int> seats;
  for (int seat = 1; seat <= rules::kSeats; ++seat)
    if (rules::MatchState::SeatInPlay(players, seat)) seats.push_back(seat);
  return seats;
}

ParsedStrategies ParseStrategies(std::string_view list, int players) {
  const std::vector<int> seats = SeatsInPlay(players);
  const std::vector<std::string_view> entries = SplitAtCommas(list);
  ParsedStrategies parsed;
  parsed.strategies.fill(rules::Strategy::kPriority);
  if (entries.size() != 1 && entries.size() != seats.size()) {
    parsed.error = fmt::format("--strategy: {} entries for {} seats in play; give 1 or {}",
                               entries.size(), seats.size(), seats.size());
    return parsed;
  }
  for (size_t slot = 0; slot < seats.size(); ++slot) {
    const std::string_view name = entries[entries.size() == 1 ? 0 : slot];
    const std::optional<rules::Strategy> strategy = StrategyNamed(name);
    if (!strategy) {
      parsed.error = fmt::format("--strategy: unknown strategy \"{}\" (priority or random)", name);
      return parsed;
    }
    // Entries follow the seats in play, not the table: if seats 1 and 3 play, the second entry
    // goes to index 2.
    parsed.strategies[seats[slot] - 1] = *strategy;
  }
  return parsed;
}

std::string_view StrategyName(rules::Strategy strategy) {
  return strategy == rules::Strategy::kRandom ? "random" : "priority";
}

}  // namespace sim
