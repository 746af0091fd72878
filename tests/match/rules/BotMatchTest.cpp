// Whole bot matches on the rules: they end, keep the board consistent and repeat exactly.
#include <gtest/gtest.h>

#include "match/rules/BotMatch.h"
#include "match/rules/MatchState.h"

namespace rules {
namespace {

// Builds the options that the tests share: each entry of `strategies` gets the same strategy, and
// `check` is on so that a rule break shows up in `broken`. The player count passes through
// unchecked, which lets the last test hand in 5.
BotMatchOptions Options(int players, Strategy strategy) {
  BotMatchOptions options;
  options.players = players;
  options.strategies.fill(strategy);
  options.check = true;
  return options;
}

TEST(BotMatchTest, MatchesEndWithAWinnerInPlayAndAConsistentBoard) {
  for (const int players : {2, 3, 4}) {
    for (const Strategy strategy : {Strategy::kPriority, Strategy::kRandom}) {
      for (uint64_t match = 0; match < 40; ++match) {
        // The match number varies while the seed stays 7, so the loops cover 3 x 2 x 40 = 240
        // games. A broken match stops the test at once, because its winner and move count would
        // say nothing useful.
        const BotMatchRecord record = PlayBotMatch(Options(players, strategy), 7, match);
        ASSERT_EQ(record.broken, "")
            << players << " players, match " << match << ", move " << record.brokenMove;
        EXPECT_TRUE(MatchState::SeatInPlay(players, record.winner)) << record.winner;
        EXPECT_GT(record.moves, 0);
      }
    }
  }
}

// The checked loop keeps the screen's markers and the unchecked one leaves them out: both must
// play every throw and move alike.
TEST(BotMatchTest, CheckedAndUncheckedMatchesPlayTheSameGame) {
  for (const int players : {2, 3, 4}) {
    for (const Strategy strategy : {Strategy::kPriority, Strategy::kRandom}) {
      BotMatchOptions unchecked = Options(players, strategy);
      // Only `check` differs between the two option sets, so a difference in the results can come
      // from nothing else.
      unchecked.check = false;
      for (uint64_t match = 0; match < 40; ++match) {
        const BotMatchRecord checked = PlayBotMatch(Options(players, strategy), 9, match);
        const BotMatchRecord plain = PlayBotMatch(unchecked, 9, match);
        ASSERT_EQ(checked.broken, "");
        EXPECT_EQ(plain.signature, checked.signature) << players << " players, match " << match;
        EXPECT_EQ(plain.throws, checked.throws);
        EXPECT_EQ(plain.winner, checked.winner);
      }
    }
  }
}

TEST(BotMatchTest, TheSameSeedAndMatchRepeatTheSameGame) {
  const BotMatchOptions options = Options(4, Strategy::kPriority);
  const BotMatchRecord first = PlayBotMatch(options, 42, 3);
  const BotMatchRecord again = PlayBotMatch(options, 42, 3);
  // Same seed, next match number: the number has to enter the game's randomness too, or a series
  // of matches under one seed would repeat one game.
  const BotMatchRecord other = PlayBotMatch(options, 42, 4);
  EXPECT_EQ(first.signature, again.signature);
  EXPECT_EQ(first.throws, again.throws);
  EXPECT_NE(first.signature, other.signature);
}

TEST(BotMatchTest, RefusesAPlayerCountWithNoSeating) {
  // The refusal arrives as text in `broken`, not as an exception.
  EXPECT_NE(PlayBotMatch(Options(5, Strategy::kPriority), 1, 0).broken, "");
}

}  // namespace
}  // namespace rules
