// The run: each record is its own match whatever the thread count, and the reduction keeps order.
#include <gtest/gtest.h>

#include "sim/SimRun.h"

namespace sim {
namespace {

// The thread count is the only thing that varies between these runs, so a difference between their
// records can only come from the threading.
SimOptions MixedRun(int threads) {
  SimOptions options;
  options.matches = 40;
  options.seed = 2024;
  options.threads = threads;
  options.match.players = 4;
  options.match.strategies = {rules::Strategy::kPriority, rules::Strategy::kRandom,
                              rules::Strategy::kRandom, rules::Strategy::kPriority};
  options.match.check = true;
  return options;
}

// Compares field by field, so that a failure shows which figure differs and in which match.
void ExpectSameRecord(const rules::BotMatchRecord& actual, const rules::BotMatchRecord& expected,
                      int match) {
  EXPECT_EQ(actual.signature, expected.signature) << "match " << match;
  EXPECT_EQ(actual.winner, expected.winner) << "match " << match;
  EXPECT_EQ(actual.throws, expected.throws) << "match " << match;
  EXPECT_EQ(actual.moves, expected.moves) << "match " << match;
  EXPECT_EQ(actual.broken, expected.broken) << "match " << match;
}

TEST(SimRunTest, EveryRecordIsItsOwnMatchWhateverTheThreadCount) {
  const SimOptions single = MixedRun(1);
  // These records are first checked against matches played directly by index, which proves that
  // record i is match i. Only then do they serve as the reference for the threaded runs.
  const std::vector<rules::BotMatchRecord> alone = PlayMatches(single);
  ASSERT_EQ(alone.size(), 40u);
  for (int match = 0; match < single.matches; ++match)
    ExpectSameRecord(alone[match], rules::PlayBotMatch(single.match, single.seed, match), match);

  // 3 threads interleave the matches; 64 is more threads than matches.
  for (const int threads : {3, 64}) {
    const std::vector<rules::BotMatchRecord> shared = PlayMatches(MixedRun(threads));
    // The sizes must agree before the loop below indexes both lists.
    ASSERT_EQ(shared.size(), alone.size()) << threads;
    for (int match = 0; match < single.matches; ++match)
      ExpectSameRecord(shared[match], alone[match], match);
    EXPECT_EQ(Reduce(shared), Reduce(alone)) << threads << " threads";
  }
}

// Builds a record by hand. An empty broken text stands for a match that held, so the default makes
// an unbroken one.
rules::BotMatchRecord Record(int winner, int throws, uint64_t signature, std::string broken = "",
                             int brokenMove = 0) {
  rules::BotMatchRecord record;
  record.winner = winner;
  record.throws = throws;
  record.signature = signature;
  record.broken = std::move(broken);
  record.brokenMove = brokenMove;
  return record;
}

TEST(SimRunTest, ReductionFoldsInMatchOrderAndNamesTheFirstBrokenMatch) {
  // Matches 1 and 2 are both broken, and match 2 at the earlier move. The first break goes by
  // match order, so match 1 with move 4 has to win.
  const std::vector<rules::BotMatchRecord> records = {
      Record(1, 10, 5), Record(3, 20, 6, "first", 4), Record(0, 30, 7, "second", 2),
      Record(3, 40, 8)};

  const SimSummary summary = Reduce(records);

  EXPECT_EQ(summary.matches, 4);
  // Broken matches count as well: 10 + 20 + 30 + 40.
  EXPECT_EQ(summary.throws, 100);
  // Winners count from 1 and the table from 0, so winner 3 adds to index 2. Winner 0 adds to no
  // seat, which is why four matches give three wins.
  EXPECT_EQ(summary.winsBySeat, (std::array<int64_t, rules::kSeats>{1, 0, 2, 0}));
  uint64_t expected = 0;
  // Each step feeds the result of the one before into the next, starting from 0, so the expected
  // value is tied to the order of the records.
  for (const uint64_t signature : {5, 6, 7, 8}) expected = rules::MixSignature(expected, signature);
  EXPECT_EQ(summary.signature, expected);
  EXPECT_EQ(summary.firstBroken, (BrokenMatch{.match = 1, .move = 4, .what = "first"}));
}

// A fixed seed and count always play the same games: a faster rules engine must reproduce this
// signature, or say that it plays differently.
TEST(SimRunTest, SeedOneGivesItsPinnedSignature) {
  // The strategies are not set here, so the pinned signature rests on their default as well as on
  // the count, the seed and the players.
  SimOptions options;
  options.matches = 2000;
  options.seed = 1;
  options.match.players = 4;
  const SimSummary summary = Reduce(PlayMatches(options));
  EXPECT_EQ(summary.signature, 0x4227bb65c5c027b0ULL);
  EXPECT_EQ(summary.matches, 2000);
}

}  // namespace
}  // namespace sim
