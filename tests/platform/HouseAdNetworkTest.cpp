// The house adverts as the player meets them: loads by fill, banner strips, the interstitial's
// close button, and the rewarded video's real-time countdown, skip and close.
#include <gtest/gtest.h>

#include <optional>

#include "engine/Engine.h"
#include "platform/HouseAdNetwork.h"
#include "support/GameHarness.h"

namespace platform {
namespace {

// Drives a HouseAdNetwork and its banners, interstitials and rewarded videos inside the running
// Launcher scene. A test builds a network from settings text, creates an advert, loads and shows
// it, then checks the scene objects by name and the events heard. A load reports on a later frame,
// so a frame must pass between LoadAd and a check of its result. HouseRewardedTest adds Play,
// which runs these steps for a video and gathers its events in one record.
class HouseAdNetworkTest : public testsupport::GameHarness {
 protected:
  // Past the menu's loading screen, whose banners would stand in the way.
  void SetUp() override {
    Boot("Launcher");
    Advance(13);
  }

  // A network with these settings (applied to the defaults).
  HouseAdNetwork Network(const char* settings = "") {
    AdConfig config;
    EXPECT_EQ(ApplyAdSettings(config, settings), "");
    // Only the primary network's settings and the rewarded seconds are used, so a setting for the
    // secondary one would change nothing here.
    return HouseAdNetwork(config.primary, config.rewardedSeconds);
  }

  // The advert must not be loaded yet. The outcome is left to the caller, so a load that finds no
  // fill can go through here too.
  template <typename Ad>
  void LoadNow(Ad& ad) {
    ad.LoadAd();
    EXPECT_FALSE(ad.IsLoaded()) << "a load reports on a later frame";
    Frame();
  }

  engine::Rect Bounds(const std::string& path) {
    return driver_->Find(path).object->CanvasBounds();
  }
};

TEST_F(HouseAdNetworkTest, AnAdvertLoadsOrNotByItsNetworksFill) {
  const std::pair<const char*, bool> cases[] = {{"", true}, {"primary.banner=nofill", false}};
  for (const auto& [settings, fills] : cases) {
    HouseAdNetwork network = Network(settings);
    auto banner = network.CreateBanner("BannerTop", BannerSize::Standard(), BannerPosition::kTop);
    int loaded = 0, failed = 0;
    banner->onAdLoaded.AddListener([&] { ++loaded; });
    banner->onAdFailedToLoad.AddListener([&] { ++failed; });
    // Show comes before the load has finished: a banner that fills appears once loaded, and one
    // without fill stays away.
    banner->Show();
    LoadNow(*banner);
    EXPECT_EQ(banner->IsLoaded(), fills) << settings;
    EXPECT_EQ(loaded, fills ? 1 : 0) << settings;
    EXPECT_EQ(failed, fills ? 0 : 1) << settings;
    EXPECT_EQ(IsActive("BannerTop"), fills) << settings;
    // Both passes use the name BannerTop, so the old banner must be gone before the next one is
    // looked up.
    banner.reset();
    Frame();
  }
}

TEST_F(HouseAdNetworkTest, ABannerHidesShowsAndGoesForGood) {
  HouseAdNetwork network = Network();
  auto banner =
      network.CreateBanner("BannerUnderTest", BannerSize::Adaptive(50), BannerPosition::kBottom);
  LoadNow(*banner);
  EXPECT_FALSE(IsActive("BannerUnderTest")) << "loaded, not shown yet";
  banner->Show();
  EXPECT_TRUE(IsActive("BannerUnderTest"));
  EXPECT_EQ(Text("BannerUnderTest/Message"), "Try a new board in the shop!");
  banner->Hide();
  EXPECT_FALSE(IsActive("BannerUnderTest"));
  // Destroy is final, so the Show after it must not bring the banner back.
  banner->Destroy();
  banner->Show();
  Frame();
  EXPECT_FALSE(driver_->Find("BannerUnderTest").object);
}

TEST_F(HouseAdNetworkTest, TheInterstitialCoversTheSceneUntilItsCloseButtonIsTapped) {
  HouseAdNetwork network = Network();
  auto interstitial = network.CreateInterstitial();
  int closed = 0;
  interstitial->onAdClosed.AddListener([&] { ++closed; });
  LoadNow(*interstitial);
  interstitial->Show();
  EXPECT_FALSE(interstitial->IsLoaded()) << "an interstitial shows once";
  ASSERT_TRUE(IsActive("InterstitialPanel"));
  const engine::Rect panel = Bounds("InterstitialPanel");
  EXPECT_FLOAT_EQ(panel.width, 1080);
  EXPECT_FLOAT_EQ(panel.height, 1920);
  // The driver is called directly because this tap is meant to be refused, and its answer says
  // what covers the button.
  EXPECT_NE(driver_->Tap("GuestLoginButton").find("covered by"), std::string::npos);
  Tap("CloseAdButton");
  EXPECT_EQ(closed, 1);
  // The close event is heard during the tap, but the panel is looked for only after another frame.
  Frame();
  EXPECT_FALSE(driver_->Find("InterstitialPanel").object);
  Tap("GuestLoginButton");
}

TEST_F(HouseAdNetworkTest, AnInterstitialLetGoWhileShownStaysUntilClosed) {
  HouseAdNetwork network = Network();
  auto interstitial = network.CreateInterstitial();
  LoadNow(*interstitial);
  interstitial->Show();
  // Only the test's handle goes. The panel has to stay, with a working close button, or the player
  // would lose it unasked.
  interstitial.reset();
  Advance(1);
  ASSERT_TRUE(IsActive("InterstitialPanel"));
  Tap("CloseAdButton");
  Frame();
  EXPECT_FALSE(driver_->Find("InterstitialPanel").object);
}

struct Heard {
  int earned = 0;
  int closed = 0;
  std::optional<RewardedResult> result;
};

class HouseRewardedTest : public HouseAdNetworkTest {
 protected:
  // The listeners are added before the load and the show, so no event is missed. With load false,
  // an unloaded video is shown, which is one of the failing cases.
  std::unique_ptr<RewardedAd> Play(HouseAdNetwork& network, bool load = true) {
    auto video = network.CreateRewarded();
    video->onUserEarnedReward.AddListener([this] { ++heard.earned; });
    video->onAdClosed.AddListener([this] { ++heard.closed; });
    video->onAdResult.AddListener([this](RewardedResult r) { heard.result = r; });
    if (load) LoadNow(*video);
    video->Show();
    return video;
  }
  Heard heard;
};

TEST_F(HouseRewardedTest, TheRewardIsEarnedOnlyWhenTheRealTimeCountdownRunsOut) {
  // A time scale of 0 stops game time, as a pause does, and the countdown must still run.
  for (const double timeScale : {1.0, 0.0}) {
    SCOPED_TRACE(timeScale);
    heard = {};
    game_->engine().time.setTimeScale(timeScale);
    HouseAdNetwork network = Network("rewarded.seconds=3");
    auto video = Play(network);
    EXPECT_EQ(Text("RewardedPanel/Countdown"), "Reward in 3 s");
    // Of 3 seconds, 1.5 are left, and the text rounds up to 2.
    Advance(1.5);
    EXPECT_EQ(Text("RewardedPanel/Countdown"), "Reward in 2 s");
    // Now 2.9 seconds have passed, just short of the reward. The next 0.15 make it 3.05 and bring
    // it.
    Advance(1.4);
    EXPECT_EQ(heard.earned, 0);
    EXPECT_TRUE(IsActive("RewardedPanel/SkipAdButton"));
    EXPECT_FALSE(IsActive("RewardedPanel/CloseAdButton"));
    Advance(0.15);
    EXPECT_EQ(heard.earned, 1);
    EXPECT_EQ(Text("RewardedPanel/Countdown"), "Reward earned!");
    EXPECT_FALSE(IsActive("RewardedPanel/SkipAdButton"));
    EXPECT_EQ(heard.closed, 0) << "the player closes it";
    Tap("RewardedPanel/CloseAdButton");
    EXPECT_EQ(heard.closed, 1);
    EXPECT_EQ(heard.result, RewardedResult::kFinished);
    Frame();
    EXPECT_FALSE(driver_->Find("RewardedPanel").object);
  }
}

TEST_F(HouseRewardedTest, SkippingClosesTheVideoUnrewarded) {
  HouseAdNetwork network = Network();
  auto video = Play(network);
  // The default length is 5 seconds, so even a skip half a second before the end earns nothing.
  Advance(4.5);
  Tap("RewardedPanel/SkipAdButton");
  Advance(1);
  EXPECT_EQ(heard.earned, 0);
  EXPECT_EQ(heard.closed, 1);
  EXPECT_EQ(heard.result, RewardedResult::kSkipped);
  EXPECT_FALSE(driver_->Find("RewardedPanel").object);
}

TEST_F(HouseRewardedTest, AVideoThatCannotPlayClosesFailedOnTheNextFrame) {
  struct Case {
    const char* settings;
    bool load;
  };
  // Two ways to fail: a video that loads but cannot play, and one that was never loaded.
  for (const Case c : {Case{"primary.rewarded=fail", true}, Case{"", false}}) {
    SCOPED_TRACE(c.settings);
    heard = {};
    HouseAdNetwork network = Network(c.settings);
    auto video = Play(network, c.load);
    // The result waits for the next frame, so a caller is not called back while still inside Show.
    EXPECT_FALSE(heard.result.has_value()) << "not inside the call";
    EXPECT_FALSE(driver_->Find("RewardedPanel").object);
    Frame();
    EXPECT_EQ(heard.closed, 1);
    EXPECT_EQ(heard.result, RewardedResult::kFailed);
    EXPECT_EQ(heard.earned, 0);
  }
}

TEST_F(HouseRewardedTest, AVideoLetGoWhilePlayingStillClosesButTellsNoOne) {
  HouseAdNetwork network = Network("rewarded.seconds=1");
  auto video = Play(network);
  video.reset();
  // The countdown of 1 second runs out without the handle, which brings up the close button, yet
  // no listener hears of the reward.
  Advance(1.2);
  Tap("RewardedPanel/CloseAdButton");
  Frame();
  EXPECT_EQ(heard.earned, 0);
  EXPECT_EQ(heard.closed, 0);
  EXPECT_FALSE(driver_->Find("RewardedPanel").object);
}

}  // namespace
}  // namespace platform
