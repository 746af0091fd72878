// The one door to the running session: the owner's session while it is held, a forgetful blank
// otherwise.
#include <gtest/gtest.h>

#include "record/MatchSession.h"

namespace {

TEST(MatchSessionTest, WithNoOwnerReadersSeeTheDefaultsAndWritesAreForgotten) {
  record::Session().betamount = 500;
  record::Session().isbot = true;
  const record::MatchSession& blank = record::Session();
  EXPECT_EQ(blank.betamount, 0);
  EXPECT_FALSE(blank.isbot);
  EXPECT_EQ(blank.botSelectedNum, 1);
}

TEST(MatchSessionTest, TheHeldSessionIsTheOneReachedUntilItsOwnerLetsGo) {
  record::MatchSession owned;
  owned.playercount = 4;
  record::HoldSession(owned);
  EXPECT_EQ(&record::Session(), &owned);
  record::Session().betamount = 250;
  EXPECT_EQ(owned.betamount, 250);

  record::MatchSession other;
  record::ReleaseSession(other);
  EXPECT_EQ(&record::Session(), &owned) << "only the holder lets go";

  record::ReleaseSession(owned);
  EXPECT_NE(&record::Session(), &owned);
  EXPECT_EQ(record::Session().playercount, 0);
}

}  // namespace
