// The match's door to the record: a live match reads and writes the store; a replay reads the
// values saved with its match and writes nothing.
#include <gtest/gtest.h>

#include "record/MatchRecord.h"
#include "record/MatchSession.h"
#include "support/TempDir.h"

namespace record {
namespace {

// Holds its own session for the length of a test, so setting session.replay switches the calls
// under test between live and replay.
class MatchRecordTest : public ::testing::Test {
 protected:
  void SetUp() override {
    ASSERT_TRUE(opened.store) << opened.error;
    HoldSession(session);
  }
  // The session is a member of the fixture, so it has to be let go before the fixture is
  // destroyed.
  void TearDown() override { ReleaseSession(session); }

  engine::PreferenceStore& Store() { return *opened.store; }

  testsupport::TempDir dir;
  // Built from dir, so it must stay declared after it.
  engine::PreferenceStore::OpenResult opened = engine::PreferenceStore::Open(dir.path());
  MatchSession session;
};

TEST_F(MatchRecordTest, ALiveMatchReadsAndWritesTheStore) {
  ASSERT_TRUE(Set(Store(), kOnlinePlayerNum, 17));
  EXPECT_FALSE(Replaying());
  EXPECT_EQ(MatchRead(Store(), kOnlinePlayerNum), 17);
  EXPECT_TRUE(MatchWrite(Store(), kPlayerdicenum, 2));
  EXPECT_EQ(Get(Store(), kPlayerdicenum), 2);
}

TEST_F(MatchRecordTest, AReplayReadsTheSavedValuesAndWritesNothing) {
  ASSERT_TRUE(Set(Store(), kOnlinePlayerNum, 17));
  ASSERT_TRUE(Set(Store(), kBadgeOther, 4));
  // The saved 203 differs from the stored 17, so the value read tells which source was used.
  session.replay = Replay{.savedMatch = "saved", .values = {{"OnlinePlayerNum", 203}}};
  EXPECT_TRUE(Replaying());
  EXPECT_EQ(MatchRead(Store(), kOnlinePlayerNum), 203);
  EXPECT_EQ(MatchRead(Store(), kBadgeOther), kBadgeOther.def)
      << "a value the match did not save is the key's default, not the record's";
  EXPECT_FALSE(MatchWrite(Store(), kPlayerdicenum, 3));
  // Asks for the key itself, since Get would answer with a default whether or not something had
  // been written.
  EXPECT_FALSE(Store().HasKey(kPlayerdicenum.name));
  EXPECT_FALSE(MatchWrite(Store(), kOnlinePlayerNum, 5));
  EXPECT_EQ(Get(Store(), kOnlinePlayerNum), 17);

  // With the replay gone, reads return to the store, and the refused 5 has left no trace there.
  session.replay.reset();
  EXPECT_EQ(MatchRead(Store(), kOnlinePlayerNum), 17);
}

}  // namespace
}  // namespace record
