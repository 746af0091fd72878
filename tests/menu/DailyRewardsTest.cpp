// The daily reward in the menu: one claim a local day, never twice after the clock goes back,
// the claim and its payout in one go, and the payout's texts.
#include <gtest/gtest.h>

#include <chrono>
#include <ctime>

#include "engine/Engine.h"
#include "menu/DailyRewardPayout.h"
#include "menu/MenuHarness.h"
#include "platform/DailyRewards.h"
#include "support/LogCapture.h"

namespace {

// Noon on a local calendar date, hours away from either midnight.
std::chrono::system_clock::time_point LocalNoon(int year, int month, int day) {
  std::tm local{};
  // std::tm counts years from 1900 and months from 0, so March 2026 is stored as 126 and 2.
  local.tm_year = year - 1900;
  local.tm_mon = month - 1;
  local.tm_mday = day;
  local.tm_hour = 12;
  // A negative value makes mktime work out itself whether daylight saving time applies on that
  // date.
  local.tm_isdst = -1;
  return std::chrono::system_clock::from_time_t(std::mktime(&local));
}

// Claims rewards against a clock the test controls: the reward component asks for the time through
// a function that returns now_, so setting now_ moves the day. The rewards follow the number of
// claims and not the calendar: 500 coins, then 1,000 coins, then 2 gems. A claim can go through
// the buttons, with Claim() here, or straight to the component, whose own Claim() says whether it
// paid.
class DailyRewardsTest : public testsupport::MenuHarness {
 protected:
  void SetUp() override {
    BootMenu();
    // Reads now_ at each call, so later changes to it take effect without setting the clock again.
    Rewards().clock = [this] { return now_; };
  }
  platform::DailyRewards& Rewards() {
    return *game_->engine().scenes.FindObjectOfType<platform::DailyRewards>(true);
  }
  int Gems() { return Prefs().GetInt("Gems", 0); }
  int Total() { return Prefs().GetInt("TotalCoins", 0); }
  void Claim() {
    Tap("DailyButton");
    Advance(1);
    Tap("ClaimButton");
    Advance(0.5);
  }

  std::chrono::system_clock::time_point now_ = LocalNoon(2026, 3, 10);
};

TEST_F(DailyRewardsTest, TheFirstClaimPaysDayOneAndShowsIt) {
  Tap("DailyButton");
  Advance(1);
  EXPECT_EQ(Text("DailyRewardsPopUp/Day1/State"), "Today");
  EXPECT_EQ(Text("DailyRewardsPopUp/Day2/State"), "Coming");
  Tap("ClaimButton");
  Advance(0.5);
  EXPECT_EQ(Coins(), 5500);
  // Coins rose from 5,000 to 5,500, but TotalCoins stays where it was.
  EXPECT_EQ(Total(), 5000) << "a daily reward is no winning";
  EXPECT_TRUE(IsActive("panelReward"));
  EXPECT_EQ(Text("panelReward/textReward"), "You got 500 Coins!");
  EXPECT_EQ(Text("Header/CoinsText"), "5,500");
  EXPECT_EQ(Text("DailyRewardsPopUp/Day1/State"), "Claimed");
  EXPECT_FALSE(Interactable("ClaimButton"));
}

TEST_F(DailyRewardsTest, ADayPaysOnceEvenWhenTheClockGoesBack) {
  Claim();
  EXPECT_FALSE(Rewards().Claim()) << "a second claim the same day";
  now_ += std::chrono::hours(5);
  EXPECT_FALSE(Rewards().Claim());
  now_ = LocalNoon(2026, 3, 11);
  EXPECT_EQ(Rewards().AvailableCount(), 1);
  EXPECT_TRUE(Rewards().Claim());
  // 5,500 after the first day plus 1,000 for the second.
  EXPECT_EQ(Coins(), 6500);
  // Captures from before the clock goes back. Both calls on the 9th see the earlier date, yet only
  // one warning may be logged.
  testsupport::LogCapture log;
  now_ = LocalNoon(2026, 3, 9);
  EXPECT_EQ(Rewards().AvailableCount(), 0);
  EXPECT_FALSE(Rewards().Claim());
  now_ = LocalNoon(2026, 3, 11);
  EXPECT_FALSE(Rewards().Claim()) << "the day after the clock came back is still paid";
  EXPECT_EQ(Coins(), 6500);
  EXPECT_EQ(log.Lines("warning").size(), 1u);
  now_ = LocalNoon(2026, 3, 12);
  EXPECT_TRUE(Rewards().Claim());
  EXPECT_EQ(Gems(), 2) << "day three pays gems";
  EXPECT_EQ(Coins(), 6500);
}

TEST_F(DailyRewardsTest, TheClaimStateOutlivesTheScene) {
  Claim();
  ReloadMenu();
  // The reloaded scene has a new reward component, which needs the test's clock again.
  Rewards().clock = [this] { return now_; };
  EXPECT_EQ(Rewards().AvailableCount(), 0);
  now_ = LocalNoon(2026, 3, 20);
  Claim();
  // Ten days have passed, and the second reward of 1,000 is paid all the same: no day is skipped
  // and the row does not start over.
  EXPECT_EQ(Coins(), 6500) << "day two, whatever the gap";
}

TEST_F(DailyRewardsTest, ARewardOfNothingIsLoggedAndPaysNothing) {
  // Replaces the first day's reward with an amount of zero.
  Rewards().rewards[0] = {"Gems", 0, "ui/circle"};
  testsupport::LogCapture log;
  Claim();
  EXPECT_EQ(Gems(), 0);
  EXPECT_EQ(Coins(), 5000);
  EXPECT_EQ(Text("panelReward/textReward"), "You got Gems!");
  EXPECT_EQ(log.Lines("warning").size(), 1u);
  EXPECT_EQ(Rewards().AvailableCount(), 0) << "the day is claimed all the same";
}

TEST(DailyRewardPayoutTest, TheTextNamesTheAmountAndTheUnit) {
  EXPECT_EQ(DailyRewardPayout::RewardText({"Gems", 2, ""}), "You got 2 Gems!");
  EXPECT_EQ(DailyRewardPayout::RewardText({"Stars", 3, ""}), "You got 3 Stars!");
  // A negative amount is left out of the text, just as the zero is in the test above.
  EXPECT_EQ(DailyRewardPayout::RewardText({"Coins", -5, ""}), "You got Coins!");
}

}  // namespace
