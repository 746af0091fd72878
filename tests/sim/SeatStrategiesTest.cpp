// The per-seat strategy list: one entry for all seats or one per seat in play, named exactly.
#include <gtest/gtest.h>

#include "sim/SeatStrategies.h"

namespace sim {
namespace {

constexpr rules::Strategy P = rules::Strategy::kPriority;
constexpr rules::Strategy R = rules::Strategy::kRandom;

// One row of the table of accepted lists: the text given, the players it is parsed for, and the
// table of four that must come out.
struct GoodList {
  const char* list;
  int players;
  StrategyTable expected;  // seats not in play stay priority
};

TEST(SeatStrategiesTest, ListsGiveEachSeatInPlayItsEntryInSeatOrder) {
  // Two players take indices 0 and 2, so "random" gives {R, P, R, P} and the second entry of a
  // pair lands in index 2. Three or four players fill the table from index 0 without a gap.
  const GoodList cases[] = {
      {"priority", 4, {P, P, P, P}},
      {"random", 4, {R, R, R, R}},
      {"random", 2, {R, P, R, P}},
      {"priority,random", 2, {P, P, R, P}},
      {"random,priority", 2, {R, P, P, P}},
      {"random,priority,random", 3, {R, P, R, P}},
      {"priority,random,random,priority", 4, {P, R, R, P}},
  };
  for (const GoodList& c : cases) {
    const ParsedStrategies parsed = ParseStrategies(c.list, c.players);
    EXPECT_EQ(parsed.error, "") << c.list;
    EXPECT_EQ(parsed.strategies, c.expected) << c.list << " for " << c.players << " players";
  }
}

struct BadList {
  const char* list;
  int players;
  const char* named;  // the part of the message that names the fault
};

TEST(SeatStrategiesTest, AWrongCountOrAnUnknownNameIsNamed) {
  // An empty entry still counts as an entry: "priority," is two entries for two seats, so the
  // count is right and the empty name is the fault. Names must match in case too.
  const BadList cases[] = {
      {"priority,random", 4, "2 entries for 4 seats"},
      {"priority,random,random", 2, "3 entries for 2 seats"},
      {"random,random,random,random", 3, "4 entries for 3 seats"},
      {"smart", 4, "\"smart\""},
      {"priority,smart", 2, "\"smart\""},
      {"Priority", 2, "\"Priority\""},
      {"priority,,random", 3, "\"\""},
      {"", 2, "\"\""},
      {"priority,", 2, "\"\""},
  };
  for (const BadList& c : cases) {
    const std::string error = ParseStrategies(c.list, c.players).error;
    // The option comes first, then the fault itself.
    EXPECT_NE(error.find("--strategy"), std::string::npos) << c.list << ": " << error;
    EXPECT_NE(error.find(c.named), std::string::npos) << c.list << ": " << error;
  }
}

}  // namespace
}  // namespace sim
