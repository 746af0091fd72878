// The shop's video categories: the tiles of a fresh record, previews, watching to ownership,
// videos that do not finish, applying, and the applied theme reaching the menu and the match.
#include <gtest/gtest.h>

#include "engine/Engine.h"
#include "match/OfflineGameController.h"
#include "matchscreen/GameGuiControllerOffline.h"
#include "shop/ShopFixture.h"
#include "shop/ShopHandler.h"
#include "shop/ShopItemDetails.h"
#include "support/NamedCase.h"

namespace {

// Drives the shop's tabs, tiles and preview panels by tapping them, then checks the labels,
// sprites and preferences that result. Each item has two records: a count of videos watched, such
// as BoardNum1, and an ownership mark, such as BoardBuought1, whose value repeats its key. A third
// key without an item number, such as BadgeNum, holds the applied item of the category. Tests
// write some of these to start partway, open the tab, tap a tile for its preview and watch or
// apply from there; the last ones follow an applied item into the match scene.
class ShopHandlerTest : public testsupport::ShopFixture {};

struct FreshTileCase : testsupport::NamedCase {
  std::string tab;
  std::string grid;
  std::string firstName;  // the tile at position 0
  std::string preview;
  std::string progress;  // its preview's
  // True when the preview shows its apply button; the test expects the watch button exactly when
  // this is false, so the two never show together.
  bool offersApply;
};

class FreshRecordTileTest : public ShopHandlerTest,
                            public ::testing::WithParamInterface<FreshTileCase> {};

// Dice count from 1 and the applied dice reads 1 when absent, as the match reads it: dice 1 is
// the applied one, though it still needs five videos before it is owned.
TEST_P(FreshRecordTileTest, TheFirstTileIsAppliedAndItsPreviewShowsItsVideos) {
  const FreshTileCase& c = GetParam();
  BootMenu();
  OpenShop(c.tab);
  const std::string tile = c.grid + "/Content/Tile0";
  EXPECT_EQ(Text(tile + "/Name"), c.firstName);
  EXPECT_EQ(Text(tile + "/PriceText"), "Applied");
  EXPECT_EQ(Text(tile + "/Button/ButtonText"), "Applied");
  EXPECT_EQ(Text(c.grid + "/Content/Tile1/Button/ButtonText"), "Watch");
  EXPECT_EQ(SpriteOf(c.grid + "/Content/Tile1/VideoIcon"), "shop/ad_text");
  Tap(tile);
  ASSERT_TRUE(IsActive(c.preview));
  EXPECT_EQ(Text(c.preview + "/Progress"), c.progress);
  EXPECT_EQ(IsActive(c.preview + "/ApplyButton"), c.offersApply);
  EXPECT_EQ(IsActive(c.preview + "/WatchButton"), !c.offersApply);
  EXPECT_EQ(SpriteOf(c.preview + "/WatchButton/Icon"), "shop/ad");
}

// Names run one ahead of item numbers: item 0 is "Theme 1", and dice, whose first item is 1, start
// at "Dice 2". The first item of the other four categories can be applied at "0/3" without a
// video, while the first dice at "0/5" still asks for its videos.
INSTANTIATE_TEST_SUITE_P(
    Categories, FreshRecordTileTest,
    ::testing::Values(
        FreshTileCase{"themes", "Themes", "ThemesGrid", "Theme 1", "ThemeImagePanel", "0/3", true},
        FreshTileCase{"boards", "Boards", "BoardsGrid", "Board 1", "BoardsImagePanel", "0/3", true},
        FreshTileCase{"pawns", "Pawns", "PawnsGrid", "Pawn 1", "PawnImagePanel", "0/3", true},
        FreshTileCase{"badges", "Badges", "BadgesGrid", "Badge 1", "BadgesImagePanel", "0/3", true},
        FreshTileCase{"dice", "Dice", "DiceGrid", "Dice 2", "DiceImagePanel", "0/5", false}),
    testsupport::CaseName());

TEST_F(ShopHandlerTest, TheFifthVideoOfBoardOneTurnsItOwned) {
  BootMenu();
  OpenShop("Boards");
  Tap("BoardsGrid/Content/Tile1");
  // Four videos go through WatchVideo; the fifth is spelled out below because the sound has to be
  // stopped between the video's end and its outcome.
  for (int watched = 1; watched <= 4; ++watched) {
    WatchVideo("BoardsImagePanel");
    EXPECT_EQ(Text("BoardsImagePanel/Progress"), std::to_string(watched) + "/5");
    EXPECT_TRUE(IsActive("BoardsImagePanel/WatchButton")) << "not enough videos: " << watched;
    EXPECT_FALSE(IsActive("BoardsImagePanel/ApplyButton"));
  }
  EXPECT_EQ(Text("BoardsGrid/Content/Tile1/PriceText"), "4/5");
  // The count stands at four by now, yet the ownership mark must stay absent until the fifth.
  EXPECT_EQ(Prefs().GetString("BoardBuought1", ""), "");
  const int pulses = Pulses();
  Tap("BoardsImagePanel/WatchButton");
  WatchThrough();
  // Stopping the sound after the video but before its outcome arrives means that what plays at the
  // next check was started by the outcome. The wait of 0.55 s passes the 0.5 s delay and ends
  // before the coin sound does.
  Hush();
  Advance(kOutcomeArrives);
  EXPECT_TRUE(CoinSoundPlays());
  EXPECT_EQ(Pulses() - pulses, 1) << "a tap vibration";
  EXPECT_EQ(Prefs().GetInt("BoardNum1", 0), 5);
  EXPECT_EQ(Text("BoardsImagePanel/Progress"), "5/5");
  EXPECT_FALSE(IsActive("BoardsImagePanel/WatchButton"));
  EXPECT_TRUE(IsActive("BoardsImagePanel/ApplyButton"));
  EXPECT_EQ(Prefs().GetString("BoardBuought1", ""), "BoardBuought1");
  EXPECT_EQ(Text("BoardsGrid/Content/Tile1/PriceText"), "Bought");
  EXPECT_EQ(ColourOf("BoardsGrid/Content/Tile1/PriceText"), ShopItemDetails::kOwnedColour);
  EXPECT_EQ(Text("BoardsGrid/Content/Tile1/Button/ButtonText"), "Apply");
}

// One way for a video to end without a reward: the ad set-up passed at boot, and whether the test
// presses skip itself.
struct UnfinishedVideoCase : testsupport::NamedCase {
  std::string ads;
  bool skip;  // else the video fails on its own or never shows
};

class UnfinishedVideoTest : public ShopHandlerTest,
                            public ::testing::WithParamInterface<UnfinishedVideoCase> {};

TEST_P(UnfinishedVideoTest, AVideoThatDoesNotFinishUnlocksNothing) {
  const UnfinishedVideoCase& c = GetParam();
  // The ad set-up has to be given at boot, so this test does its own start: it writes the player
  // name and count, waits out the loading screen and closes the prompts before opening the shop.
  BootWithAds(c.ads);
  Prefs().SetString("PlayerName", "Ada");
  Prefs().SetInt("PawnNum2", 7);  // one video short of pawn set 2's eight
  Advance(kLoadingScreen);
  CloseStartUpPrompts();
  OpenShop("Pawns");
  Tap("PawnsGrid/Content/Tile2");
  if (c.skip) {
    SkipVideo("PawnImagePanel");
  } else {
    Tap("PawnImagePanel/WatchButton");
  }
  // Far longer than the 0.55 s a finished video's outcome needs, so a reward that came late would
  // still be caught: it would turn 7 into 8 and make the set owned.
  Advance(7);
  EXPECT_EQ(Prefs().GetInt("PawnNum2", 0), 7);
  EXPECT_EQ(Prefs().GetString("PawnBuought2", ""), "");
  EXPECT_EQ(Text("PawnImagePanel/Progress"), "7/8");
  EXPECT_TRUE(IsActive("PawnImagePanel/WatchButton"));
  EXPECT_FALSE(IsActive("PawnImagePanel/ApplyButton"));
}

// The two cases that end by themselves give primary and secondary the same outcome, so the result
// does not depend on which one is asked.
INSTANTIATE_TEST_SUITE_P(
    Outcomes, UnfinishedVideoTest,
    ::testing::Values(
        UnfinishedVideoCase{"skipped", "", true},
        UnfinishedVideoCase{"failed", "primary.rewarded=fail,secondary.rewarded=fail", false},
        UnfinishedVideoCase{"unavailable", "primary.rewarded=nofill,secondary.rewarded=nofill",
                            false}),
    testsupport::CaseName());

TEST_F(ShopHandlerTest, PreviewingAFullyWatchedItemAgainRewritesItsMarkWithTheCoinSound) {
  BootMenu();
  Prefs().SetInt("BadgeNum3", 10);
  OpenShop("Badges");
  for (int opening = 0; opening < 2; ++opening) {
    // With the mark deleted before each opening, finding it again proves that this opening wrote
    // it; the second pass shows that it happens every time and not just once.
    Prefs().DeleteKey("BadgeBuought3");
    Hush();
    Tap("BadgesGrid/Content/Tile3");
    EXPECT_TRUE(CoinSoundPlays()) << opening;
    EXPECT_EQ(Prefs().GetString("BadgeBuought3", ""), "BadgeBuought3") << opening;
    EXPECT_EQ(Text("BadgesImagePanel/Progress"), "10/10");
    EXPECT_TRUE(IsActive("BadgesImagePanel/ApplyButton"));
    Tap("BadgesImagePanel/CloseButton");
  }
  // Silence first, or the coin sound of the last opening could be taken for one made by badge 4.
  Hush();
  Tap("BadgesGrid/Content/Tile4");
  EXPECT_FALSE(CoinSoundPlays()) << "an item short of its videos is silent";
}

TEST_F(ShopHandlerTest, ApplyingABadgeShowsItInTheMenuAndTheOpponentSearch) {
  BootMenu();
  // The mark alone makes the badge owned: no videos are counted for it, and its preview must still
  // offer the apply button.
  Prefs().SetString("BadgeBuought5", "BadgeBuought5");
  OpenShop("Badges");
  Tap("BadgesGrid/Content/Tile5");
  Tap("BadgesImagePanel/ApplyButton");
  EXPECT_EQ(Prefs().GetInt("BadgeNum", 0), 5);
  EXPECT_FALSE(IsActive("BadgesImagePanel"));
  EXPECT_EQ(Text("Toast"), "Badge Applied !!!");
  EXPECT_EQ(SpriteOf("Header/ProfilePic/Badge"), "shop/Badges/5");
  EXPECT_EQ(SpriteOf("OnlinePlayerFinderPanel/MyAvatar/Badge"), "shop/Badges/5");
  EXPECT_EQ(Text("BadgesGrid/Content/Tile5/PriceText"), "Applied");
  EXPECT_EQ(ColourOf("BadgesGrid/Content/Tile5/PriceText"), ShopItemDetails::kAppliedColour);
  // Badge 0 gives up "Applied" for "Unlocked" and not "Bought", since it was free from the start
  // and no mark was written for it.
  EXPECT_EQ(Text("BadgesGrid/Content/Tile0/PriceText"), "Unlocked");
  EXPECT_EQ(Text("BadgesGrid/Content/Tile0/Button/ButtonText"), "Apply");
  // Applying must not add to the name again: position 5 stays "Badge 6".
  EXPECT_EQ(Text("BadgesGrid/Content/Tile5/Name"), "Badge 6") << "numbered once";
}

TEST_F(ShopHandlerTest, ApplyingThemeFourReachesTheMenuAtOnceAndTheNextMatch) {
  BootMenu();
  Prefs().SetString("BgBuought4", "BgBuought4");
  OpenShop("Themes");
  Tap("ThemesGrid/Content/Tile4");
  ASSERT_TRUE(IsActive("ThemeImagePanel/ApplyButton"));
  Tap("ThemeImagePanel/ApplyButton");
  EXPECT_EQ(Prefs().GetInt("BgNum", 0), 4);
  EXPECT_EQ(SpriteOf("Canvas/BgImage"), "shop/Themes/Selected/4");
  EXPECT_EQ(Text("Toast"), "Theme Applied !!!");
  game_->engine().scenes.LoadScene("GameOffline");
  Advance(0.5);
  EXPECT_EQ(SpriteOf("BgImage"), "shop/Themes/Selected/4");
}

TEST_F(ShopHandlerTest, AppliedDiceAndPawnsDressTheNextMatch) {
  BootMenu();
  Prefs().SetString("DiceBuought3", "DiceBuought3");
  Prefs().SetString("PawnBuought6", "PawnBuought6");
  OpenShop("Dice");
  // Dice tiles sit one position below their number, so Tile2 is dice 3, the one marked above; pawn
  // tiles match theirs, so Tile6 is pawn set 6.
  Tap("DiceGrid/Content/Tile2");
  Tap("DiceImagePanel/ApplyButton");
  EXPECT_EQ(Text("Toast"), "Dice Applied !!!");
  // The shop is still open after applying, so only the tab is tapped; OpenShop would press the
  // menu's shop button again.
  Tap("PawnsTab");
  Tap("PawnsGrid/Content/Tile6");
  Tap("PawnImagePanel/ApplyButton");
  EXPECT_EQ(Prefs().GetInt("DiceNum", 0), 3);
  EXPECT_EQ(Prefs().GetInt("PawnNum", 0), 6);
  game_->engine().scenes.LoadScene("GameOffline");
  Advance(0.5);
  auto* match = game_->engine().scenes.FindObjectOfType<OfflineGameController>(true);
  auto* screen = game_->engine().scenes.FindObjectOfType<GameGuiControllerOffline>(true);
  // Both pointers are dereferenced below, so the test has to stop here if either is missing.
  ASSERT_TRUE(match && screen);
  EXPECT_EQ(match->DiceFaceImage[0]->sprite->Name(), "dice/3/0");
  EXPECT_EQ(screen->tops_Yellow.front()->sprite->Name(), "pawns/6/yellow");
}

TEST_F(ShopHandlerTest, TheCoinLineShowsTheBalanceEachTimeTheShopOpens) {
  BootMenu();
  OpenShop("Themes");
  EXPECT_EQ(Text("shoppanel/CurrentCoins"), "Current Coins: 5,000");
  Tap("shoppanel/CloseButton");
  // Changed while the shop is closed, so the new figure can only appear if opening the shop reads
  // the balance again.
  SetCoins(12500);
  OpenShop("Themes");
  EXPECT_EQ(Text("shoppanel/CurrentCoins"), "Current Coins: 12,500");
}

TEST_F(ShopHandlerTest, TheBackKeyLeavesTheShopWithItsOpenPreview) {
  BootMenu();
  OpenShop("Boards");
  Tap("BoardsGrid/Content/Tile2");
  ASSERT_TRUE(IsActive("BoardsImagePanel"));
  Back();
  EXPECT_FALSE(IsActive("shoppanel"));
  EXPECT_TRUE(IsActive("Modeselectpanel"));
  // One press of back must close the preview as well as the shop; opening the shop again shows
  // whether the preview was left open inside it.
  OpenShop("Boards");
  EXPECT_FALSE(IsActive("BoardsImagePanel"));
}

TEST_F(ShopHandlerTest, TheShortfallToastsNameTheCountTheirButtonGives) {
  BootMenu();
  // The count arrives as ready-made text and goes into the message as given, thousands comma
  // included.
  ShopHandler::notenoughCoinsToast("1,500");
  EXPECT_EQ(Text("Toast"), "1,500 Coins Needed to Buy");
  ShopHandler::notenoughgGemsToast("20");
  EXPECT_EQ(Text("Toast"), "20 Gems Needed to Buy");
  // Just past one second after the second toast, which replaced the first without waiting for it
  // to end.
  Advance(1.1);
  EXPECT_FALSE(IsActive("Toast")) << "one second";
}

}  // namespace
