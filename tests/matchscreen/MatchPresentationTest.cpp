// Dressing the match with the player's items, the prize banner and the ranks.
#include <gtest/gtest.h>

#include "engine/PictureFile.h"
#include "matchscreen/MatchScreenFixture.h"
#include "support/Files.h"
#include "support/NamedCase.h"

namespace {

// Checks which pictures and texts a match puts on screen for a given stored record. The record is
// written in a first, short game that is torn down, and the match then boots and reads what was
// kept. Sprites are compared by their resource path, which holds the item's number, so an expected
// path also tells which item was chosen.
class MatchPresentationTest : public testsupport::MatchScreenFixture {
 protected:
  // Writes the record before the match starts, as the menu would have left it.
  void BootWithRecord(const std::vector<std::pair<const char*, int>>& values,
                      const std::string& session = kLocalTwo) {
    // This boot only gives access to the stored values. It must be torn down before the match
    // boots, since the match dresses itself from the record at its start.
    Boot("Launcher");
    for (const auto& [key, value] : values) Prefs().SetInt(key, value);
    TearDown();
    BootMatch(session);
    Advance(0.5);  // the theme arrives a frame or more after the start
  }

  std::string PawnSprite(int seat) {
    return SpriteOf(Gui().tops_Yellow.size() ? SlotOf(seat) : nullptr);
  }
  engine::Image* SlotOf(int seat) {
    // The order is the seat order: seat 1 yellow, 2 green, 3 red, 4 blue. Seats count from 1, so
    // seat 3 reads index 2, the red list.
    const std::array<std::vector<engine::Image*>*, 4> slots = {
        &Gui().tops_Yellow, &Gui().tops_Green, &Gui().tops_Red, &Gui().tops_Blue};
    // The first image stands for the seat's whole set; the list must not be empty.
    return slots[seat - 1]->front();
  }
};

TEST_F(MatchPresentationTest, AFreshRecordShowsTheDefaultItems) {
  BootWithRecord({});
  EXPECT_EQ(SpriteOf(Gui().BgImage), "shop/Themes/Selected/0");
  EXPECT_EQ(SpriteOf(Gui().BoardImage), "shop/Boards/Boards/0");
  EXPECT_EQ(SpriteOf(Gui().myBadge), "shop/Badges/0");
  EXPECT_EQ(SpriteOf(Gui().MyProfie), "Profile_images/user");
  EXPECT_EQ(PawnSprite(1), "pawns/0/yellow");
  EXPECT_FALSE(IsActive("BetPanel"));
  EXPECT_FALSE(IsActive("Seat1/RankPanel"));
  EXPECT_TRUE(IsActive("PausePanel/RestartButton") || !IsActive("PausePanel"));
}

TEST_F(MatchPresentationTest, AppliedItemsDressTheMatchAndBadNumbersFallBackToTheDefault) {
  // Pawn set 20 is still accepted here, while 21 falls back below, so the two boots mark the upper
  // edge of the valid numbers.
  BootWithRecord(
      {{"BgNum", 3}, {"BoardNum", 5}, {"BadgeNum", 7}, {"PawnNum", 20}, {"AppliedAvatar", 2}});
  EXPECT_EQ(SpriteOf(Gui().BgImage), "shop/Themes/Selected/3");
  EXPECT_EQ(SpriteOf(Gui().BoardImage), "shop/Boards/Boards/5");
  EXPECT_EQ(SpriteOf(Gui().myBadge), "shop/Badges/7");
  EXPECT_EQ(SpriteOf(Gui().MyProfie), "Avatars/2");
  EXPECT_EQ(PawnSprite(3), "pawns/20/red");
  TearDown();

  // Numbers too large and a negative one both lead to item 0, each item on its own.
  BootWithRecord({{"BgNum", 999}, {"BoardNum", -3}, {"BadgeNum", 4000}, {"PawnNum", 21}});
  EXPECT_EQ(SpriteOf(Gui().BgImage), "shop/Themes/Selected/0");
  EXPECT_EQ(SpriteOf(Gui().BoardImage), "shop/Boards/Boards/0");
  EXPECT_EQ(SpriteOf(Gui().myBadge), "shop/Badges/0");
  EXPECT_EQ(PawnSprite(1), "pawns/0/yellow");
  // The fallback affects only what is shown; the stored numbers are not corrected.
  EXPECT_EQ(Pref("BgNum"), 999) << "the record is left as it is";
  EXPECT_EQ(Pref("PawnNum"), 21);
}

TEST_F(MatchPresentationTest, TheGalleryPictureWinsOverAnAvatar) {
  Boot("Launcher");
  // An avatar is applied as well, so the check below shows which of the two takes precedence.
  Prefs().SetInt("AppliedAvatar", 4);
  // A screenshot supplies a real picture file under the name the match looks for.
  ASSERT_TRUE(Screenshot("Profilepic.jpg").string().size());
  TearDown();
  BootMatch(kLocalTwo);
  EXPECT_EQ(SpriteOf(Gui().MyProfie), (dataDir_ / "Profilepic.jpg").string());
}

// prize is the banner's text, not a number, because its format changes with the amount.
struct PrizeCase : testsupport::NamedCase {
  const char* session;
  const char* prize;
};

class OnlinePrizeTest : public MatchPresentationTest,
                        public ::testing::WithParamInterface<PrizeCase> {};

TEST_P(OnlinePrizeTest, AnOnlineMatchShowsThePrizeTheRanksAndTheOpponentsPawns) {
  // The opponent's rank is stored as 0, so a value above 0 afterwards must have been drawn for
  // this match.
  BootWithRecord({{"PawnNum", 20}, {"Rank", 7}, {"OtherPlayerRank", 0}, {"badgeOther", 9}},
                 GetParam().session);
  EXPECT_TRUE(IsActive("BetPanel"));
  EXPECT_EQ(Text("BetText"), GetParam().prize);
  // The button's own switch is read, because its parent, the pause panel, is closed and would hide
  // it in any case.
  EXPECT_FALSE(Gui().RestartButton->activeSelf());
  EXPECT_EQ(Text("Seat1/RankPanel/RankText"), "7");
  // The opponent's rank is the one its card drew and stored for this match.
  EXPECT_GT(Pref("OtherPlayerRank"), 0);
  EXPECT_EQ(Text("Seat3/RankPanel/RankText"), std::to_string(Pref("OtherPlayerRank")));
  EXPECT_EQ(SpriteOf(Gui().OtherBadge), "shop/Badges/9");
  EXPECT_EQ(PawnSprite(1), "pawns/20/yellow");
  // The player wears set 20, which lies outside the opponent's range of 0 to 19, so the two can
  // never match by chance.
  EXPECT_NE(PawnSprite(3), "pawns/20/red") << "the opponent wears one of the first 20 sets";
}

// The banner shows twice the fee: 5000 gives 10,000, shortened to 10K, while 50,000,000 and 2,468
// are written out with separators.
INSTANTIATE_TEST_SUITE_P(
    Fees, OnlinePrizeTest,
    ::testing::Values(
        PrizeCase{"thousands", "playercount=2,isbot=1,isOnlinneMode=1,betamount=5000", "10K"},
        PrizeCase{"tens of millions", "playercount=2,isbot=1,isOnlinneMode=1,betamount=25000000",
                  "50,000,000"},
        PrizeCase{"odd fee", "playercount=2,isbot=1,isOnlinneMode=1,betamount=1234", "2,468"}),
    testsupport::CaseName());

}  // namespace
