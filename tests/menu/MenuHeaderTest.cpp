// The menu header: the start-up prompts over several starts, the rank-up celebration once per
// count, the safe-area refit, the ticker's restart and the links through a stand-in browser.
#include <gtest/gtest.h>
#include <sys/stat.h>
#include <sys/wait.h>

#include <cstdlib>
#include <string>
#include <vector>

#include "engine/Application.h"
#include "engine/Engine.h"
#include "engine/RectTransform.h"
#include "engine/ScrollArea.h"
#include "menu/MainMenuBanner.h"
#include "menu/Marquee.h"
#include "menu/MenuHarness.h"
#include "menu/SafeAreaDetection.h"
#include "menu/SafeAreaPanel.h"
#include "platform/DailyRewards.h"
#include "platform/Share.h"
#include "scenes/MenuData.h"
#include "support/Files.h"
#include "support/NamedCase.h"
#include "support/TempDir.h"

namespace {

using scenes::menudata::kLinks;

class MenuHeaderTest : public testsupport::MenuHarness {
 protected:
  // A start of the menu with its prompts left open.
  void StartMenu() {
    // The first call boots the game and later calls reload the scene in it, so the preferences
    // carry over from one start to the next.
    if (game_) {
      game_->engine().scenes.LoadScene("Launcher");
    } else {
      BootWithAds("");
      // The name has to be stored before the loading screen runs out, or the menu lands on the
      // login panel instead of the home panel.
      Prefs().SetString("PlayerName", "Ada");
    }
    Advance(kLoadingScreen);
  }
  // Which start-up prompt is up, the advert aside.
  std::string Prompt() {
    // The first match wins, so if two prompts were up together the one earlier in this order would
    // be reported.
    if (IsActive("WelcomePanel")) return "welcome";
    if (IsActive("DailyRewardsPopUp")) return "daily reward";
    if (IsActive("ReviewDialog")) return "review";
    return "none";
  }
  platform::DailyRewards& Rewards() {
    return *game_->engine().scenes.FindObjectOfType<platform::DailyRewards>(true);
  }
  engine::RectTransform& Home() { return driver_->Find("Modeselectpanel").object->rect(); }
};

TEST_F(MenuHeaderTest, TheStartUpPromptsComeInTheirOrderAndTheAdvertAfterEach) {
  // Entry 0 is the first start. The review comes at the fifth, when reviewindex, which goes up by
  // one with each start, has reached 5.
  const std::vector<std::string> expected = {"welcome", "daily reward", "none",
                                             "none",    "review",       "none"};
  for (size_t start = 0; start < expected.size(); ++start) {
    StartMenu();
    EXPECT_EQ(Prompt(), expected[start]) << "start " << start + 1;
    EXPECT_TRUE(IsActive("InterstitialPanel")) << "start " << start + 1;
    EXPECT_EQ(Prefs().GetInt("reviewindex", 0), static_cast<int>(start) + 1);
    // Claimed at the second start, as the third one expects no prompt at all.
    if (Prompt() == "daily reward") {
      EXPECT_TRUE(Rewards().Claim());
    }
    CloseStartUpPrompts();
    EXPECT_FALSE(IsActive("InterstitialPanel")) << "closed " << start + 1;
  }
  EXPECT_EQ(Prefs().GetInt("Reviewdone", 0), 0) << "the dialog's outcome changes nothing";
}

TEST_F(MenuHeaderTest, TheWelcomeGreetingStaysOnTheHomeScreen) {
  StartMenu();
  ASSERT_EQ(Prompt(), "welcome");
  // Closes the advert alone, not every prompt as CloseStartUpPrompts does, so the greeting is
  // still up when the settings open.
  Tap("InterstitialPanel/CloseAdButton");
  Tap("SettingsButton");
  ASSERT_TRUE(IsActive("settingpanel"));
  EXPECT_FALSE(IsActive("WelcomePanel")) << "the greeting must not cover the settings";
}

TEST_F(MenuHeaderTest, ARatedGameIsNotAskedForAReviewAgain) {
  StartMenu();
  // Everything that could hide the review is cleared: the greeting is marked as shown and the
  // reward is claimed below. With reviewindex at 4 the next start is the fifth, where the dialog
  // is due, so Reviewdone alone keeps it away.
  Prefs().SetInt("WelcomeScreenShowed", 1);
  Prefs().SetInt("reviewindex", 4);
  Prefs().SetInt("Reviewdone", 1);
  EXPECT_TRUE(Rewards().Claim());
  CloseStartUpPrompts();
  StartMenu();
  EXPECT_EQ(Prompt(), "none");
}

TEST_F(MenuHeaderTest, TheRankUpIsCelebratedOncePerCount) {
  StartMenu();
  CloseStartUpPrompts();
  Prefs().SetInt("GamesWon", 2);
  StartMenu();
  EXPECT_TRUE(IsActive("Modeselectpanel/confetti"));
  EXPECT_EQ(Text("Toast"), "Rank Up !!!");
  // The mark's key is "GamesWon" followed by the count, so each rank keeps its own: GamesWon2 here
  // and GamesWon5 below.
  EXPECT_EQ(Prefs().GetInt("GamesWon2", 0), 1);
  Advance(MainMenuBanner::kConfettiSeconds);
  EXPECT_FALSE(IsActive("Modeselectpanel/confetti"));

  // GamesWon is still 2 and its mark is set, so this start has nothing to celebrate.
  StartMenu();
  EXPECT_FALSE(IsActive("Modeselectpanel/confetti")) << "the same count again";
  Prefs().SetInt("GamesWon", 5);
  StartMenu();
  EXPECT_TRUE(IsActive("Modeselectpanel/confetti")) << "the next rank";
  EXPECT_EQ(Prefs().GetInt("GamesWon5", 0), 1);
}

TEST_F(MenuHeaderTest, TheHomePanelRefitsWithinAFifthOfASecondOfASafeAreaChange) {
  BootMenu();
  ASSERT_TRUE(engine::App().SetSafeInsets(0, 192, 0, 96));
  // One full check period and a little more, so a check falls within the wait wherever in the
  // period the insets changed.
  Advance(SafeAreaDetection::kCheckSeconds + 0.02);
  // On a screen 1920 high, the inset of 96 lifts the lower anchor to 96 / 1920 = 0.05 and the
  // inset of 192 brings the upper one down to 1 - 192 / 1920 = 0.9.
  EXPECT_FLOAT_EQ(Home().anchorMin.y, 0.05f);
  EXPECT_FLOAT_EQ(Home().anchorMax.y, 0.9f);
  EXPECT_FLOAT_EQ(Home().anchorMax.x, 1);

  engine::App().SetScreenSize({0, 0});
  // The insets are cleared as well, so a refit would move the lower anchor to 0; finding it still
  // at 0.05 shows that none took place.
  ASSERT_TRUE(engine::App().SetSafeInsets(0, 0, 0, 0));
  Advance(1);
  EXPECT_FLOAT_EQ(Home().anchorMin.y, 0.05f) << "a minimised window leaves the fit alone";
}

struct FitCase : testsupport::NamedCase {
  engine::Rect safeArea;
  engine::Vec2 screen;
  // False when a side of the screen is 0, which leaves nothing to divide by; the anchors of such a
  // case are not read.
  bool fits;
  SafeAreaPanel::Anchors anchors;
};

// Needs no menu, as FitAnchors is a static function of the two sizes.
class SafeAreaFitTest : public ::testing::TestWithParam<FitCase> {};

TEST_P(SafeAreaFitTest, AnchorsStayWithinTheScreen) {
  const FitCase& c = GetParam();
  const auto anchors = SafeAreaPanel::FitAnchors(c.safeArea, c.screen);
  ASSERT_EQ(anchors.has_value(), c.fits);
  if (!anchors) return;
  EXPECT_FLOAT_EQ(anchors->min.x, c.anchors.min.x);
  EXPECT_FLOAT_EQ(anchors->min.y, c.anchors.min.y);
  EXPECT_FLOAT_EQ(anchors->max.x, c.anchors.max.x);
  EXPECT_FLOAT_EQ(anchors->max.y, c.anchors.max.y);
}

// Anchors are the safe area's edges as shares of the screen, held between 0 and 1. For "inset",
// 108 / 1080 = 0.1 and (108 + 864) / 1080 = 0.9. For "beyond", the left edge at -50 becomes 0 and
// the right edge at 1950 / 1080, about 1.8, becomes 1.
INSTANTIATE_TEST_SUITE_P(
    Screens, SafeAreaFitTest,
    ::testing::Values(
        FitCase{"inset", {108, 0, 864, 1920}, {1080, 1920}, true, {{0.1f, 0}, {0.9f, 1}}},
        FitCase{"beyond", {-50, -50, 2000, 3000}, {1080, 1920}, true, {{0, 0}, {1, 1}}},
        FitCase{"no_width", {0, 0, 1080, 1920}, {0, 1920}, false, {}},
        FitCase{"no_size", {0, 0, 1080, 1920}, {0, 0}, false, {}}),
    testsupport::CaseName());

TEST_F(MenuHeaderTest, TheTickerStartsOverOnceItReachesItsEnd) {
  BootMenu();
  auto& scroll = *driver_->Find("Marquee").object->GetComponent<engine::ScrollArea>();
  scroll.SetNormalizedPosition({1, 0});
  Advance(1);
  EXPECT_FLOAT_EQ(scroll.normalizedPosition().x, 1) << "it rests at its end first";
  // The delay is read from a default Marquee, so the wait follows the component. The check before
  // it relies on that delay being longer than 1 s.
  Advance(Marquee{}.refreshdelay);
  // Near the start and not exactly at it, since the ticker may have begun to move again by the
  // time it is read.
  EXPECT_LT(scroll.normalizedPosition().x, 0.1f);
}

// A stand-in for xdg-open first on PATH, writing each address it is given on a line.
class MenuLinksTest : public MenuHeaderTest {
 protected:
  void SetUp() override {
    const auto opener = bin_ / "xdg-open";
    // Appends and does not overwrite, so an address opened twice would leave two lines and fail
    // the comparison with one.
    testsupport::WriteFile(opener,
                           "#!/bin/sh\nprintf '%s\\n' \"$1\" >> '" + seen_.string() + "'\n");
    // The shell's search along PATH passes over files that are not executable.
    chmod(opener.c_str(), 0755);
    path_ = std::getenv("PATH");
    setenv("PATH", (bin_.path().string() + ":" + path_).c_str(), 1);
  }
  void TearDown() override {
    setenv("PATH", path_.c_str(), 1);
    MenuHeaderTest::TearDown();
  }
  // The menu booted afresh, the stand-in's record emptied and, for a button of the links pop-up,
  // the pop-up open.
  void BootFor(const std::string& button, bool offline) {
    MenuHeaderTest::TearDown();
    // Removing a file that does not exist is not an error, so this also works before anything was
    // opened.
    std::filesystem::remove(seen_);
    BootMenu(true, offline);
    // Preferences outlast the restart, so the mark set by the online half of a test would
    // otherwise be read in its offline half.
    Prefs().DeleteKey("Reviewdone");
    if (!button.starts_with("LinksPanel/")) return;
    Tap("MoreButton");
    Advance(1);
  }
  // Taps and waits for the opener, the only child the game starts here.
  void TapAndWait(const std::string& path) {
    Tap(path);
    // Waits until there is no child left, so the script has finished writing before its file is
    // read. When the link is refused there is no child and the loop ends at once.
    while (waitpid(-1, nullptr, 0) > 0) {
    }
    Frame();
  }
  std::string Opened() {
    // Nothing opened means no file, which reads as an empty string.
    return std::filesystem::exists(seen_) ? testsupport::ReadFile(seen_) : "";
  }

  testsupport::TempDir bin_;
  // Built from bin_, so it has to be declared after it: members are initialised in the order of
  // their declaration.
  std::filesystem::path seen_ = bin_ / "seen.txt";
  std::string path_;
};

struct LinkCase : testsupport::NamedCase {
  std::string button;
  // Empty stands for the store page, whose address the test asks the platform code for.
  std::string address;
  bool rates;  // also settles the review
};

class LinkTest : public MenuLinksTest, public ::testing::WithParamInterface<LinkCase> {};

TEST_P(LinkTest, OpensItsAddressOnlineAndIsRefusedOffline) {
  const LinkCase& c = GetParam();
  const std::string address = c.address.empty() ? platform::StorePageAddress() : c.address;
  BootFor(c.button, false);
  TapAndWait(c.button);
  // The whole record is compared, so exactly one address may have been opened.
  EXPECT_EQ(Opened(), address + "\n");
  EXPECT_EQ(Prefs().GetInt("Reviewdone", 0), c.rates ? 1 : 0);

  BootFor(c.button, true);
  TapAndWait(c.button);
  EXPECT_EQ(Opened(), "");
  EXPECT_EQ(Text("NativeToast"), "Sorry! Check Internet Connection");
  // Holds for the rate button too: a refused tap must not count as a review given.
  EXPECT_EQ(Prefs().GetInt("Reviewdone", 0), 0);
}

INSTANTIATE_TEST_SUITE_P(Links, LinkTest,
                         ::testing::Values(LinkCase{"rate", "LinksPanel/RateButton", "", true},
                                           LinkCase{"store_page", "LinksPanel/StorePageButton", "",
                                                    false},
                                           LinkCase{"logo", "Modeselectpanel/Logo", "", false},
                                           LinkCase{"more_games", "LinksPanel/MoreGamesButton",
                                                    std::string(kLinks.developerPage), false},
                                           LinkCase{"privacy", "LinksPanel/PrivacyButton",
                                                    std::string(kLinks.privacyPolicy), false}),
                         testsupport::CaseName());

TEST_F(MenuLinksTest, SharingAndDecliningToRateNeedNoConnection) {
  BootFor("LinksPanel/ShareButton", true);
  Tap("LinksPanel/ShareButton");
  EXPECT_NE(platform::LastSharedText().find(platform::StorePageAddress()), std::string::npos);
  EXPECT_NE(platform::LastSharedText().find(kLinks.otherStorePage), std::string::npos);
  Tap("LinksPanel/NoRateButton");
  // Declining leaves the same mark as rating, and that mark stops the review dialog at later
  // starts.
  EXPECT_EQ(Prefs().GetInt("Reviewdone", 0), 1);
  EXPECT_EQ(Opened(), "");
}

}  // namespace
