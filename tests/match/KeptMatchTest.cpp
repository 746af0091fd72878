// The kept match in the store: what is kept reads back replayed, forgetting takes part in an open
// transaction, and what cannot be resumed is forgotten with a log line.
#include <gtest/gtest.h>

#include "match/KeptMatch.h"
#include "match/rules/PlayedMatch.h"
#include "record/PrefKeys.h"
#include "support/LogCapture.h"
#include "support/TempDir.h"

namespace {

// Each test gets a preference store in a temporary folder of its own and puts a KeptMatch on top
// of it to keep, load and forget match tapes. The tapes come from one played match that must
// repeat exactly: Midway cuts it short to get a match that can be resumed, while the uncut tape is
// one already decided.
class KeptMatchStore : public ::testing::Test {
 protected:
  void SetUp() override {
    store_ = engine::PreferenceStore::Open(folder_.path()).store;
    ASSERT_TRUE(store_);
  }

  // The first `throws` throws of a played two-seat match.
  static rules::MatchTape Midway(size_t throws) {
    // throws must not exceed the length of the played match, or resize would pad the tape with
    // default throws instead of cutting it.
    rules::MatchTape tape = rules::testing::PlayByPriority(2, 11).tape;
    tape.throws.resize(throws);
    return tape;
  }

  // Declared before the store, so it is destroyed after it and the folder outlives the open store.
  testsupport::TempDir folder_;
  std::unique_ptr<engine::PreferenceStore> store_;
};

TEST_F(KeptMatchStore, WhatIsKeptLoadsReplayedToItsLastThrow) {
  KeptMatch kept(*store_);
  EXPECT_FALSE(kept.Load());
  const rules::MatchTape tape = Midway(40);
  ASSERT_TRUE(kept.Keep(tape));
  const std::optional<ResumableMatch> loaded = kept.Load();
  ASSERT_TRUE(loaded);
  EXPECT_EQ(loaded->tape, tape);
  // States count from 0, so entry 39 is the one after the 40th and last kept throw.
  EXPECT_EQ(loaded->replayed.state, rules::testing::PlayByPriority(2, 11).states[39]);
  EXPECT_TRUE(kept.Has()) << "loading does not forget";
}

TEST_F(KeptMatchStore, ForgettingInsideATransactionLandsOrFallsWithIt) {
  KeptMatch kept(*store_);
  ASSERT_TRUE(kept.Keep(Midway(10)));
  EXPECT_THROW(store_->Transaction([&] {
    kept.Forget();
    throw std::runtime_error("the payout failed");
  }),
               std::runtime_error);
  EXPECT_TRUE(kept.Has());
  EXPECT_TRUE(store_->Transaction([&] { EXPECT_TRUE(kept.Forget()); }));
  EXPECT_FALSE(kept.Has());
  EXPECT_TRUE(kept.Forget()) << "nothing kept is nothing to forget";
}

TEST_F(KeptMatchStore, ADecidedMatchIsForgottenWithALogLine) {
  KeptMatch kept(*store_);
  ASSERT_TRUE(kept.Keep(rules::testing::PlayByPriority(2, 11).tape));
  // Capture starts after Keep, so the single warning expected below comes from loading or from
  // Has.
  testsupport::LogCapture log;
  EXPECT_FALSE(kept.Load());
  EXPECT_FALSE(kept.Has());
  const std::vector<std::string> warnings = log.Lines("warning");
  ASSERT_EQ(warnings.size(), 1u);
  EXPECT_EQ(warnings[0].rfind("the kept match is discarded: the match is decided", 0), 0u)
      << warnings[0];
}

}  // namespace
