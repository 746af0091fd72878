// The menu hub: the first-start grant, the repair of a damaged balance, the landing panel and
// the back key.
#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <utility>
#include <vector>

#include "menu/MenuHarness.h"
#include "support/LogCapture.h"

namespace {

// Where a test needs a second start, it loads the Launcher scene again in the running game, so the
// start-up code runs over preferences the test has just edited.
class LauncherTest : public testsupport::MenuHarness {};

TEST_F(LauncherTest, AFreshInstallIsGrantedItsStartingBalancesOnce) {
  BootMenu();
  EXPECT_EQ(Prefs().GetInt("FirstTime", 0), 1);
  EXPECT_EQ(Coins(), 5000);
  EXPECT_EQ(Prefs().GetInt("TotalCoins", 0), 5000);
  // Gems start at 0, so this read falls back to -1; with a fallback of 0 a key that was never
  // written would pass.
  EXPECT_EQ(Prefs().GetInt("Gems", -1), 0);
  EXPECT_EQ(Prefs().GetInt("SpinnerTurns", 0), 1);
  EXPECT_EQ(Text("Header/CoinsText"), "5,000");
  // 120 differs from the grant, so a second grant would show whether it replaced the balance or
  // added to it.
  SetCoins(120);
  game_->engine().scenes.LoadScene("Launcher");
  Advance(1);
  EXPECT_EQ(Coins(), 120) << "a second start grants nothing";
  EXPECT_EQ(Text("Header/CoinsText"), "120");
}

// A record whose "FirstTime" was lost or overwritten still holds balances: they are kept.
TEST_F(LauncherTest, ADamagedFirstTimeMarkOnAHeldRecordKeepsEveryBalance) {
  BootMenu();
  const std::vector<std::pair<std::string, std::function<void()>>> damages{
      {"missing", [&] { Prefs().DeleteKey("FirstTime"); }},
      {"a string", [&] { Prefs().SetString("FirstTime", "yes"); }},
  };
  for (const auto& [name, damage] : damages) {
    // Set again for each damage, and to values that a fresh grant would not leave, so a grant made
    // by mistake shows up in the checks below.
    Prefs().SetInt("Coins", 123456);
    Prefs().SetInt("Gems", 50);
    Prefs().SetInt("TotalCoins", 999999);
    Prefs().SetInt("SpinnerTurns", 7);
    damage();
    // The capture begins after the damage is done, so the one warning counted below comes from the
    // start itself.
    testsupport::LogCapture log;
    game_->engine().scenes.LoadScene("Launcher");
    Advance(1);
    EXPECT_EQ(Coins(), 123456) << name;
    EXPECT_EQ(Prefs().GetInt("Gems", 0), 50) << name;
    EXPECT_EQ(Prefs().GetInt("TotalCoins", 0), 999999) << name;
    EXPECT_EQ(Prefs().GetInt("SpinnerTurns", 0), 7) << name;
    EXPECT_EQ(Prefs().GetInt("FirstTime", 0), 1) << name;
    EXPECT_EQ(log.Lines("warning").size(), 1u) << name;
  }
}

TEST_F(LauncherTest, ADamagedNegativeBalanceIsRepairedToZero) {
  BootMenu();
  // Written straight to the store, without the wallet that SetCoins goes through. A single frame
  // after the load must be enough for the repair and the header text.
  Prefs().SetInt("Coins", -20);
  game_->engine().scenes.LoadScene("Launcher");
  Frame();
  EXPECT_EQ(Coins(), 0);
  EXPECT_EQ(Text("Header/CoinsText"), "0");
}

TEST_F(LauncherTest, TheLoadingScreenLandsOnLoginWithoutANameAndNamingOpensTheHome) {
  BootMenu(false);
  EXPECT_FALSE(IsActive("splashscreen"));
  ASSERT_TRUE(IsActive("LoginPanel"));
  EXPECT_FALSE(IsActive("Modeselectpanel"));
  Tap("GuestLoginButton");
  Tap("ConfirmNameButton");
  EXPECT_TRUE(IsActive("namePanel")) << "an empty name is refused";
  Tap("NameField");
  Type("Ada");
  Tap("ConfirmNameButton");
  EXPECT_EQ(Prefs().GetString("PlayerName", ""), "Ada");
  EXPECT_TRUE(IsActive("Modeselectpanel"));
  Advance(0.3);
  EXPECT_EQ(Text("WelcomePanel/Text"), "Welcome Ada");
  EXPECT_EQ(Prefs().GetInt("WelcomeScreenShowed", 0), 1);
  Advance(7);
  EXPECT_FALSE(IsActive("WelcomePanel"));
}

TEST_F(LauncherTest, TheBackKeyLeadsHomeFromEveryScreenAndClosesThePopUps) {
  BootMenu();
  const std::pair<const char*, const char*> screens[] = {
      {"LocalButton", "PlayerSelectorpanel"},
      {"ComputerButton", "computerpanel"},
      {"ShopButton", "shoppanel"},
      {"SettingsButton", "settingpanel"},
      {"TournamentButton", "TournamentSelectionPanel"},
      {"OnlineButton", "OnlinePlaceBetPanel"}};
  // Each pass taps a button of the home panel, so it relies on the pass before having come back
  // there.
  for (const auto& [button, panel] : screens) {
    Tap(button);
    Advance(kLoadingScreen);  // the bet panel opens through the loading screen
    ASSERT_TRUE(IsActive(panel)) << button;
    Back();
    EXPECT_FALSE(IsActive(panel)) << panel;
    EXPECT_TRUE(IsActive("Modeselectpanel")) << panel;
  }
  Tap("SpinButton");
  Back();
  // The pop-up gets 0.6 s to close, while the panels above must be gone right after the key.
  Advance(0.6);
  EXPECT_FALSE(IsActive("SpinWheelPanel"));
  EXPECT_TRUE(IsActive("Modeselectpanel")) << "the back key never leaves the menu";
}

TEST_F(LauncherTest, LoggingOutForgetsTheNameAndReturnsToTheLogin) {
  BootMenu();
  Tap("LogoutButton");
  Advance(0.6);
  Tap("LogoutYesButton");
  // The name must be gone as soon as the tap is handled, before the 26 s allowed for the way back
  // to the login.
  EXPECT_FALSE(Prefs().HasKey("PlayerName"));
  Advance(kLoadingScreen);
  Advance(kLoadingScreen);
  EXPECT_TRUE(IsActive("LoginPanel"));
}

}  // namespace
