// The menu's advert operations: the free-coins video and its payout, the tap vibration, and the
// components that show banners and interstitials as their objects come and go.
#include <gtest/gtest.h>

#include "economy/AdsControl.h"
#include "economy/AdsHarness.h"
#include "economy/BannerAdaptiveTopNBottom.h"
#include "economy/ShowInterOnEnable.h"
#include "engine/Application.h"
#include "platform/Vibration.h"
#include "record/PrefKeys.h"
#include "record/Wallet.h"
#include "support/NamedCase.h"

namespace {

// Takes the launcher's place as the coin display, so a test can count how often the payout asks
// for the shown balance to be redrawn.
class CountingDisplay : public CoinDisplay {
 public:
  void RefreshCoins() override { ++refreshed; }
  int refreshed = 0;
};

class AdsControlTest : public testsupport::AdsHarness {
 protected:
  // Each call adds another object to the active scene, so a test that needs one control over
  // several steps keeps the reference.
  AdsControl& Control() { return NewObject("AdsControl").AddComponent<AdsControl>(); }
  record::Wallet Wallet() { return record::Wallet(Prefs()); }
  // The spendable balance and the running total are stored separately and start at different
  // values, so a payout added to only one of them shows. A failed assertion here leaves this
  // helper only, not the calling test.
  void StartWith(int32_t coins, int32_t total) {
    ASSERT_TRUE(Wallet().Set(record::Currency::kCoins, coins));
    ASSERT_TRUE(Wallet().SetTotalCoins(total));
  }
  bool Offline() {
    return engine::App().internetReachability() == engine::NetworkReachability::NotReachable;
  }
};

// The refreshed field also serves as the expected number of vibration pulses, because a payout
// makes one of each and a skipped video makes neither.
struct FreeCoinsCase : testsupport::NamedCase {
  bool watch;
  int32_t coins;
  int32_t total;
  int refreshed;
};

class FreeCoinsVideoTest : public AdsControlTest,
                           public ::testing::WithParamInterface<FreeCoinsCase> {};

TEST_P(FreeCoinsVideoTest, TheFreeCoinsVideoPaysOnlyWhenWatchedThrough) {
  const FreeCoinsCase& c = GetParam();
  BootWithAds("");
  if (Offline()) GTEST_SKIP() << "the free-coins video needs a network interface up";
  StartWith(5000, 7000);
  // The video has to be loaded before it is asked for, otherwise the request would end without a
  // panel to watch or skip.
  Advance(kAllLoaded);
  AdsControl& control = Control();
  CountingDisplay display;
  control.launcher = &display;
  // The pulse counter belongs to a shared object, so only the difference from this reading is
  // compared.
  const int pulses = platform::Vibration::Get().pulses();
  control.ShowRewarded();
  if (c.watch) {
    WatchThrough();
  } else {
    Tap("RewardedPanel/SkipAdButton");
  }
  // The outcome of the primary video arrives half a second after it closes. Checking earlier would
  // find the old balance even when the video was watched.
  Advance(0.6);
  EXPECT_EQ(Wallet().Balance(record::Currency::kCoins), c.coins);
  EXPECT_EQ(Wallet().TotalCoins(), c.total);
  EXPECT_EQ(display.refreshed, c.refreshed);
  EXPECT_EQ(platform::Vibration::Get().pulses() - pulses, c.refreshed);
  EXPECT_EQ(IsActive("NativeToast"), c.watch);
  if (c.watch) {
    EXPECT_EQ(Text("NativeToast"), "250 Coins Added");
  }
}

INSTANTIATE_TEST_SUITE_P(Endings, FreeCoinsVideoTest,
                         ::testing::Values(FreeCoinsCase{"watched", true, 5250, 7250, 1},
                                           FreeCoinsCase{"skipped", false, 5000, 7000, 0}),
                         testsupport::CaseName());

TEST_F(AdsControlTest, OfflineTheFreeCoinsVideoIsRefusedWithANativeToast) {
  // The second argument starts the game with the offline option, so this test does not depend on
  // the machine's own connection.
  BootWithAds("", true);
  StartWith(5000, 7000);
  Advance(kAllLoaded);
  Control().ShowRewarded();
  Frame();
  EXPECT_FALSE(IsActive("RewardedPanel"));
  EXPECT_EQ(Text("NativeToast"), "Internet Not Connected! Reward is waiting for you :(");
  // Longer than the rewarded countdown and the half-second outcome delay together, so a payout
  // that was merely late would show up here.
  Advance(6);
  EXPECT_EQ(Wallet().Balance(record::Currency::kCoins), 5000);
  EXPECT_EQ(Wallet().TotalCoins(), 7000);
}

TEST_F(AdsControlTest, TheTapVibrationFollowsThePlayersSetting) {
  BootWithAds("");
  AdsControl& control = Control();
  // The setting's value is also the number of pulses expected. Going from 1 to 0 on the same
  // control shows that the preference is read at each tap and not kept from the start.
  for (const int setting : {1, 0}) {
    ASSERT_TRUE(record::Set(Prefs(), record::kPlayerVibration, setting));
    const int pulses = platform::Vibration::Get().pulses();
    control.Vibratepopup();
    EXPECT_EQ(platform::Vibration::Get().pulses() - pulses, setting) << setting;
  }
}

TEST_F(AdsControlTest, TheButtonsOperationsReachTheAdverts) {
  BootWithAds("");
  // An interstitial is refused during the first 4 seconds of game time, so the clock must be past
  // that before the button's operation can show one.
  Advance(5);
  AdsControl& control = Control();
  control.ShowBannertop();
  control.ShowInterstitialGamePlayi();
  Advance(0.1);
  EXPECT_TRUE(IsActive("BannerTop"));
  EXPECT_TRUE(IsActive("InterstitialPanel"));
  control.HideBannerTop();
  EXPECT_FALSE(IsActive("BannerTop"));
}

TEST_F(AdsControlTest, AdaptiveBannersShowWhileTheirObjectIsActive) {
  BootWithAds("");
  Advance(13);  // past the menu's loading screen and its banners
  engine::GameObject& screen = NewObject("Screen");
  // The object is inactive while the component is added and its sizes are set. Activating it
  // afterwards makes the banners appear with these heights.
  screen.SetActive(false);
  auto& banners = screen.AddComponent<BannerAdaptiveTopNBottom>();
  banners.TopSize = 60;
  banners.BottomSize = 40;
  screen.SetActive(true);
  Advance(0.1);
  ASSERT_TRUE(IsActive("BannerAdaptiveTop"));
  ASSERT_TRUE(IsActive("BannerAdaptiveBottom"));
  // Banner sizes are a third of the canvas height they take up: 60 becomes 180 and 40 becomes 120.
  EXPECT_FLOAT_EQ(driver_->Find("BannerAdaptiveTop").object->CanvasBounds().height, 180);
  EXPECT_FLOAT_EQ(driver_->Find("BannerAdaptiveBottom").object->CanvasBounds().height, 120);
  screen.SetActive(false);
  EXPECT_FALSE(IsActive("BannerAdaptiveTop"));
  EXPECT_FALSE(IsActive("BannerAdaptiveBottom"));
}

TEST_F(AdsControlTest, ShowInterOnEnableAsksForAnInterstitialAsItsObjectCloses) {
  BootWithAds("");
  Advance(5);
  engine::GameObject& panel = NewObject("Panel");
  panel.AddComponent<ShowInterOnEnable>();
  // Lets the component live through a frame with its object open. Opening must not show an
  // interstitial; only closing does.
  Frame();
  EXPECT_FALSE(IsActive("InterstitialPanel"));
  panel.SetActive(false);
  // No frame runs in between, so the request is made inside the SetActive call itself.
  EXPECT_TRUE(IsActive("InterstitialPanel"));
}

// Torn down with its scene or destroyed, the panel was not closed by the player.
TEST_F(AdsControlTest, ShowInterOnEnableAsksForNothingWhenItsObjectIsTornDown) {
  BootWithAds("");
  // Past the throttle, so a missing panel below means that nothing was asked for, not that the
  // request came too early.
  Advance(5);
  engine::GameObject& panel = NewObject("Panel");
  panel.AddComponent<ShowInterOnEnable>();
  Frame();
  engine::Destroy(panel);
  // Gives the destruction a frame to complete, with everything the component does on its way out.
  Frame();
  EXPECT_FALSE(IsActive("InterstitialPanel"));
}

}  // namespace
