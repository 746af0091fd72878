// Play services from the menu: the sign-in after the hub becomes active, the progress upload
// with each achievement's trigger, the event achievements, the screens and the cloud copy.
#include <gtest/gtest.h>

#include <fstream>
#include <string>

#include "engine/GameObject.h"
#include "menu/AchievementsScreen.h"
#include "menu/Launcher.h"
#include "menu/LeaderboardScreen.h"
#include "menu/MenuHarness.h"
#include "menu/PlayAchievements.h"
#include "menu/PlayGames.h"
#include "menu/SpinWheelManager.h"
#include "platform/PlayServices.h"
#include "record/PrefKeys.h"
#include "shop/AvatarButton.h"
#include "shop/GifDetails.h"
#include "support/LogCapture.h"
#include "support/NamedCase.h"

namespace {

using platform::PlayServices;

// The tests change preferences or the cloud file, call the scene's PlayGames object and read the
// outcome from the shared play service, the preferences and the texts on screen. Most of them
// advance the clock between the call and the check, because service answers and toasts arrive on a
// later frame.
class PlayGamesTest : public testsupport::MenuHarness {
 protected:
  // The result is dereferenced unchecked, so a test calls this only once BootMenu has loaded the
  // scene.
  PlayGames& Games() { return *game_->engine().scenes.FindObjectOfType<PlayGames>(true); }
  bool Unlocked(std::string_view id) {
    // An achievement counts as unlocked as soon as it carries an unlock date.
    return !PlayServices::Get().Achievement(id).unlockedDate.empty();
  }
  void WriteCloudCopy(const std::string& text) {
    // The stream is a temporary, so the file is flushed and closed when the statement ends and the
    // next read sees the whole text.
    std::ofstream(PlayServices::CloudCopyPath(), std::ios::binary) << text;
  }
  // A missing copy reads as a marker text, so a failed comparison prints it instead of throwing.
  std::string ReadCloudCopy() { return PlayServices::Get().ReadCloudCopy().value_or("<none>"); }
};

TEST_F(PlayGamesTest, TheMenuSignsInAndUploadsTheLifetimeCoinsAsTheScore) {
  BootMenu();
  EXPECT_TRUE(PlayServices::Get().IsAuthenticated());
  EXPECT_EQ(PlayServices::Get().BestScore(menu::PlayAchievements::kLeaderboard), 5000);
  // The credit has to count toward the lifetime total, because that total is the uploaded score:
  // 5000 + 2500 = 7500.
  ASSERT_TRUE(record::Wallet(Prefs()).CreditCoins(2500, record::CountsTowardTotal::kYes));
  Games().launcher->UpdateCoins();
  Advance(0.1);
  EXPECT_EQ(PlayServices::Get().BestScore(menu::PlayAchievements::kLeaderboard), 7500)
      << "every coin refresh uploads";
}

TEST_F(PlayGamesTest, OfflineNothingIsReportedAndTheScreensRefuse) {
  BootMenu(true, true);
  EXPECT_FALSE(PlayServices::Get().IsAuthenticated());
  // Three wins are past the first-win threshold of one, so the achievement would unlock if this
  // upload got through.
  Prefs().SetInt("GamesWon", 3);
  Games().launcher->UpdateCoins();
  Games().ReportEvent(menu::PlayAchievements::kSpin);
  Advance(0.1);
  EXPECT_FALSE(PlayServices::Get().BestScore(menu::PlayAchievements::kLeaderboard));
  EXPECT_FALSE(Unlocked("achievement_first_win"));
  EXPECT_FALSE(Unlocked(menu::PlayAchievements::kSpin));
  Tap("Canvas/Modeselectpanel/AchievementsButton");
  Advance(0.1);
  EXPECT_EQ(Text("Toast"), "Interne Not connected :(");
  EXPECT_FALSE(IsActive("Canvas/AchievementsPanel"));
}

// A case holds two edits of the preferences: the first leaves the figure one below the threshold
// and the second brings it there. For plain numbers the second edit overwrites the first; for
// owned items it adds to them.
struct TriggerCase : testsupport::NamedCase {
  std::string_view achievement;
  std::function<void(engine::PreferenceStore&)> justShort;
  std::function<void(engine::PreferenceStore&)> reach;
};

// Marks `count` items in a row starting at `first`: first 2 with count 9 marks items 2 to 10.
void Own(engine::PreferenceStore& store, std::string_view prefix, int first, int count) {
  for (int item = first; item < first + count; ++item)
    record::MarkOwned(store, record::Numbered(prefix, item));
}

// The key is copied into the returned function, which runs long after the argument is gone.
std::function<void(engine::PreferenceStore&)> SetTo(std::string key, int value) {
  return [key, value](engine::PreferenceStore& store) { store.SetInt(key, value); };
}

// The returned function keeps only a view of the prefix, so the text behind it must outlive the
// case, as the string literals below do.
std::function<void(engine::PreferenceStore&)> OwnFrom(std::string_view prefix, int first,
                                                      int count) {
  return [=](engine::PreferenceStore& store) { Own(store, prefix, first, count); };
}

class AchievementTriggerTest : public PlayGamesTest,
                               public ::testing::WithParamInterface<TriggerCase> {};

TEST_P(AchievementTriggerTest, UnlocksAtItsThresholdAndNotBefore) {
  const TriggerCase& c = GetParam();
  BootMenu();
  c.justShort(Prefs());
  // Both uploads run in the same menu session, so the second edit is the only thing that can make
  // the difference between them.
  Games().UploadProgress();
  Advance(0.1);
  EXPECT_FALSE(Unlocked(c.achievement)) << "one short of the threshold";
  c.reach(Prefs());
  Games().UploadProgress();
  Advance(0.1);
  EXPECT_TRUE(Unlocked(c.achievement));
}

// The ownership cases add up to the threshold: themes 1 to 13 and then 14 make fourteen, boards 2
// to 10 and then 11 make ten. Badges 0 to 24 are followed by 27, pawn sets 0 to 18 by 21 and dice
// 0 to 13 by 16; those gaps show that items are counted and that the highest number owned does not
// matter.
INSTANTIATE_TEST_SUITE_P(
    Thresholds, AchievementTriggerTest,
    ::testing::Values(
        TriggerCase{"first win", "achievement_first_win", SetTo("GamesWon", 0),
                    SetTo("GamesWon", 1)},
        TriggerCase{"hundred thousand coins", "achievement_coin_stack", SetTo("TotalCoins", 99'999),
                    SetTo("TotalCoins", 100'000)},
        TriggerCase{"twenty gems", "achievement_gem_pouch", SetTo("Gems", 19), SetTo("Gems", 20)},
        TriggerCase{"rank twenty", "achievement_rising_star", SetTo("Rank", 19), SetTo("Rank", 20)},
        TriggerCase{"fourteen themes whichever", "achievement_theme_collector",
                    OwnFrom("BgBuought", 1, 13), OwnFrom("BgBuought", 14, 1)},
        TriggerCase{"ten boards", "achievement_board_collector", OwnFrom("BoardBuought", 2, 9),
                    OwnFrom("BoardBuought", 11, 1)},
        TriggerCase{"twenty six badges", "achievement_badge_collector",
                    OwnFrom("BadgeBuought", 0, 25), OwnFrom("BadgeBuought", 27, 1)},
        TriggerCase{"twenty pawn sets", "achievement_pawn_collector", OwnFrom("PawnBuought", 0, 19),
                    OwnFrom("PawnBuought", 21, 1)},
        TriggerCase{"fifteen dice", "achievement_dice_collector", OwnFrom("DiceBuought", 0, 14),
                    OwnFrom("DiceBuought", 16, 1)},
        TriggerCase{"five million coins", "achievement_coin_vault", SetTo("TotalCoins", 4'999'999),
                    SetTo("TotalCoins", 5'000'000)},
        TriggerCase{"hundred gems", "achievement_gem_chest", SetTo("Gems", 99), SetTo("Gems", 100)},
        TriggerCase{"rank hundred", "achievement_grand_master", SetTo("Rank", 99),
                    SetTo("Rank", 100)},
        TriggerCase{"two hundred million coins", "achievement_coin_tycoon",
                    SetTo("TotalCoins", 199'999'999), SetTo("TotalCoins", 200'000'000)}),
    testsupport::CaseName());

TEST_F(PlayGamesTest, OwnershipBeyondTheCountedItemsDoesNotCount) {
  BootMenu();
  // Themes 3 to 15 are thirteen, one short of the fourteen needed, so counting either a theme
  // above 15 or the wrong mark on theme 0 would unlock the achievement.
  Own(Prefs(), "BgBuought", 3, 13);
  Own(Prefs(), "BgBuought", 16, 5);               // not among themes 0 to 15
  Prefs().SetString("BgBuought0", "BgBuought1");  // a mark of another key is not ownership
  Games().UploadProgress();
  Advance(0.1);
  EXPECT_FALSE(Unlocked("achievement_theme_collector"));
}

TEST_F(PlayGamesTest, EventAchievementsUnlockFromTheSpinTheAvatarAndTheSticker) {
  BootMenu();
  // Checked first, so that an unlock made by booting the menu cannot pass for one made by the
  // events below.
  for (std::string_view id : {menu::PlayAchievements::kSpin, menu::PlayAchievements::kAvatar,
                              menu::PlayAchievements::kSticker}) {
    EXPECT_FALSE(Unlocked(id)) << id;
  }
  auto* wheel = game_->engine().scenes.FindObjectOfType<SpinWheelManager>(true);
  ASSERT_TRUE(wheel && wheel->reportSpinAchievement);
  // The hook and the two events below are fired directly, which tests their connection to the
  // achievements without turning a wheel or buying anything.
  wheel->reportSpinAchievement();
  std::vector<AvatarButton*> avatars;
  game_->engine().scenes.FindObjectOfType<Launcher>(true)->gameObject().CollectComponentsInChildren(
      avatars, true);
  ASSERT_FALSE(avatars.empty());
  avatars.front()->onBought.Invoke();
  std::vector<GifDetails*> stickers;
  game_->engine().scenes.FindObjectOfType<Launcher>(true)->gameObject().CollectComponentsInChildren(
      stickers, true);
  ASSERT_FALSE(stickers.empty());
  stickers.front()->onUnlocked.Invoke();
  Advance(0.1);
  for (std::string_view id : {menu::PlayAchievements::kSpin, menu::PlayAchievements::kAvatar,
                              menu::PlayAchievements::kSticker}) {
    EXPECT_TRUE(Unlocked(id)) << id;
  }
}

TEST_F(PlayGamesTest, TheAchievementsScreenShowsLockedProgressAndUnlockedRows) {
  BootMenu();
  // Seven gems stay below the threshold of twenty and show as progress, while the single win is
  // enough to unlock the first row.
  Prefs().SetInt("Gems", 7);
  Prefs().SetInt("GamesWon", 1);
  Games().UploadProgress();
  Tap("Canvas/Modeselectpanel/AchievementsButton");
  Advance(1);
  ASSERT_TRUE(IsActive("Canvas/AchievementsPanel"));
  EXPECT_EQ(Text("Canvas/AchievementsPanel/StatusText"), "Status : Logged in");
  // Only the start of the date is compared, because the rest depends on the day the test runs.
  EXPECT_TRUE(Text("Canvas/AchievementsPanel/List/Content/Row0/Status").starts_with("Unlocked 20"));
  EXPECT_EQ(Text("Canvas/AchievementsPanel/List/Content/Row2/Status"), "7 / 20");
  EXPECT_EQ(Text("Canvas/AchievementsPanel/List/Content/Row6/Status"), "Locked");
}

TEST_F(PlayGamesTest, AServiceAnswersOnALaterFrameAndOpensNoScreenWhileSignedOut) {
  BootMenu();
  // A service of its own starts signed out, whatever the menu's shared one has done during the
  // boot.
  PlayServices services;
  int opened = 0;
  services.showAchievements = [&opened] { ++opened; };
  platform::PendingCalls caller;
  // Asked before the sign-in, this request is dropped and not kept for later: the counter is still
  // zero once the sign-in has succeeded.
  services.ShowAchievementsUI(caller);
  // Left empty until the callback runs, so no answer yet and a refused sign-in stay distinct.
  std::optional<bool> heard;
  services.Authenticate(caller, [&heard](bool signedIn) { heard = signedIn; });
  EXPECT_FALSE(heard) << "never inside the call";
  EXPECT_FALSE(services.IsAuthenticated());
  Frame();
  Frame();
  EXPECT_EQ(heard, true);
  EXPECT_TRUE(services.IsAuthenticated());
  EXPECT_EQ(opened, 0) << "asked while signed out";
  // Even when signed in, the request only opens the screen on the next frame, hence the check on
  // both sides of it.
  services.ShowAchievementsUI(caller);
  EXPECT_EQ(opened, 0);
  Frame();
  EXPECT_EQ(opened, 1);
}

TEST_F(PlayGamesTest, TheLeaderboardPutsThePlayerAmongTheSameSimulatedRows) {
  BootMenu();
  Tap("Canvas/Modeselectpanel/LeaderboardButton");
  Advance(1);
  ASSERT_TRUE(IsActive("Canvas/LeaderboardPanel"));
  const auto& screen = *game_->engine().scenes.FindObjectOfType<LeaderboardScreen>(true);
  // Rebuilding the rows from the screen's own seed and names gives the rows on display only if the
  // simulation is repeatable, which the last line of this test checks too.
  const auto others = LeaderboardScreen::Simulated(screen.seed, screen.names, 30);
  EXPECT_EQ(others.size(), 30u);
  // Scores must not rise from one row to the next; equal neighbours are allowed.
  for (size_t i = 1; i < others.size(); ++i) EXPECT_GE(others[i - 1].score, others[i].score);
  const auto table = LeaderboardScreen::Ranked(others, {"Ada", 5000});
  // The player's place depends on the simulated scores, so it is searched for by its flag. The
  // loop has no bound of its own and relies on Ranked having put the player in the table.
  size_t playerRow = 0;
  while (!table[playerRow].player) ++playerRow;
  EXPECT_EQ(Text("Canvas/LeaderboardPanel/List/Content/Row" + std::to_string(playerRow) + "/Name"),
            "Ada (you)");
  EXPECT_EQ(Text("Canvas/LeaderboardPanel/List/Content/Row" + std::to_string(playerRow) + "/Score"),
            "5,000");
  EXPECT_EQ(LeaderboardScreen::Simulated(screen.seed, screen.names, 30)[0].name, others[0].name);
}

TEST_F(PlayGamesTest, ANewerCloudCopyReplacesTheLocalFigures) {
  BootMenu();
  Prefs().SetInt("GamesPlayed", 4);
  // The fields are lifetime coins, coins, games played, games won, rank, gems and spins. The copy
  // counts as newer because its five games played exceed the four stored locally.
  WriteCloudCopy("90000,1234,5,3,6,8,2");
  Games().UseCloudDataOrNot();
  Advance(0.1);
  EXPECT_EQ(Prefs().GetInt("TotalCoins", 0), 90000);
  EXPECT_EQ(Coins(), 1234);
  EXPECT_EQ(Prefs().GetInt("GamesPlayed", 0), 5);
  EXPECT_EQ(Prefs().GetInt("GamesWon", 0), 3);
  // The rank is not checked: the profile's refresh derives it from the wins again.
  EXPECT_EQ(Prefs().GetInt("Gems", 0), 8);
  EXPECT_EQ(Prefs().GetInt("SpinnerTurns", 0), 2);
  EXPECT_EQ(Text("Canvas/Modeselectpanel/Header/CoinsText"), "1,234");
  EXPECT_EQ(Text("Toast"), "Not Lateset");
}

TEST_F(PlayGamesTest, AnOlderOrEqualCloudCopyIsOverwrittenByTheSavedLocalRecord) {
  BootMenu();
  Prefs().SetInt("GamesPlayed", 5);
  // The copy is the same as in the test above, but now its five games only equal the local five,
  // and a tie keeps the local record.
  WriteCloudCopy("90000,1234,5,3,6,8,2");
  Games().UseCloudDataOrNot();
  EXPECT_EQ(Coins(), 5000);
  // The local record in the same field order: 5000 lifetime coins, 5000 coins, five games, no
  // wins, rank or gems, and one spin. The file and the preference must hold the same text.
  EXPECT_EQ(ReadCloudCopy(), "5000,5000,5,0,0,0,1");
  EXPECT_EQ(Prefs().GetString("FromServer", ""), "5000,5000,5,0,0,0,1");
  Advance(0.1);
  EXPECT_EQ(Text("Toast"), "Latest");
}

struct BadCopyCase : testsupport::NamedCase {
  std::string text;
};

class BadCloudCopyTest : public PlayGamesTest, public ::testing::WithParamInterface<BadCopyCase> {};

TEST_P(BadCloudCopyTest, IsNoCloudCopyLoggedAndTheLocalRecordIsSaved) {
  BootMenu();
  WriteCloudCopy(GetParam().text);
  // Capturing starts after the boot, so the info line must come from judging the copy.
  testsupport::LogCapture log;
  Games().UseCloudDataOrNot();
  EXPECT_EQ(Coins(), 5000);
  EXPECT_EQ(Prefs().GetInt("GamesPlayed", 0), 0);
  EXPECT_FALSE(log.Lines("info").empty());
  EXPECT_EQ(ReadCloudCopy(), "5000,5000,0,0,0,0,1");
}

// The short and the non numeric copy carry 9 as games played, more than the local zero, so a
// lenient reader would accept them. The hostile figure does not fit a 32-bit integer, and the
// oversized copy is 4096 digits without a single comma.
INSTANTIATE_TEST_SUITE_P(Copies, BadCloudCopyTest,
                         ::testing::Values(BadCopyCase{"empty", ""}, BadCopyCase{"short", "1,2,9"},
                                           BadCopyCase{"non numeric", "a,b,9,d,e,f,g"},
                                           BadCopyCase{"hostile", "1,2,99999999999,4,5,6,7"},
                                           BadCopyCase{"oversized", std::string(4096, '9')}),
                         testsupport::CaseName());

TEST_F(PlayGamesTest, ASaveThatCannotBeWrittenDoesNotSayLatest) {
  BootMenu();
  // A file stream cannot open a directory for writing, so the save fails on the spot.
  std::filesystem::create_directory(PlayServices::CloudCopyPath());  // a folder in its place
  Games().SaveData();
  Advance(0.1);
  EXPECT_EQ(Text("Toast"), "Cloud save failed");
  // The preference records a copy only after the file was written, so a failed save leaves it
  // empty.
  EXPECT_EQ(Prefs().GetString("FromServer", ""), "");
}

}  // namespace
