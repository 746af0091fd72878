// The surviving AdsManager over the two house networks: start-up, the interstitial throttle,
// banners, and rewarded outcomes reaching the request that made them.
#include <gtest/gtest.h>

#include <algorithm>

#include "economy/AdsHarness.h"
#include "economy/AdsManager.h"
#include "engine/Engine.h"
#include "engine/EventSystem.h"
#include "support/Files.h"
#include "support/LogCapture.h"
#include "support/NamedCase.h"

namespace {

using testsupport::Outcomes;

// Looks among the info lines only and compares beginnings, so a line may carry further text after
// the part given.
bool Logged(const testsupport::LogCapture& log, const std::string& line) {
  const auto lines = log.Lines("info");
  return std::any_of(lines.begin(), lines.end(),
                     [&](const std::string& logged) { return logged.starts_with(line); });
}

class AdsManagerTest : public testsupport::AdsHarness {};

// The clock is read at about 0.1, 1.9 and 2.2 seconds. The video object does not exist before the
// 2-second mark, so callers must expect a null pointer during start-up, while the interstitial is
// there almost at once.
TEST_F(AdsManagerTest, StartsUpAndLoadsTheVideoTwoSecondsAfterTheInterstitial) {
  BootWithAds("");
  Advance(0.1);
  EXPECT_NE(testsupport::ReadFile(dataDir_ / "pawnvale.log").find("Adsmanager started"),
            std::string::npos);
  ASSERT_NE(Ads().InterstitialSplash, nullptr);
  EXPECT_TRUE(Ads().InterstitialSplash->IsLoaded());
  EXPECT_EQ(Ads().rewardBasedVideo, nullptr);
  Advance(1.8);
  EXPECT_EQ(Ads().rewardBasedVideo, nullptr) << "the video waits 2 s";
  Advance(0.3);
  ASSERT_NE(Ads().rewardBasedVideo, nullptr);
  EXPECT_TRUE(Ads().rewardBasedVideo->IsLoaded());
}

// delayTime holds the game time of the last attempt that got through, and it starts at 0, so
// launch itself counts as one. The three Show methods used here share it: an interstitial shown
// through one holds back the others.
TEST_F(AdsManagerTest, AnInterstitialIsTriedAtMostOnceIn4SecondsOfGameTime) {
  BootWithAds("");
  testsupport::LogCapture log;
  Advance(3);
  Ads().ShowInterstitialButton();
  Frame();
  EXPECT_FALSE(IsActive("InterstitialPanel")) << "skipped within 4 s of launch";
  // A refused attempt must leave the mark alone. If it moved it, repeated taps could keep
  // interstitials away for good.
  EXPECT_EQ(Ads().delayTime, 0);

  // Now about 5 seconds after launch, which is past the limit.
  Advance(2);
  Ads().ShowInterstitialSplash();
  EXPECT_TRUE(IsActive("InterstitialPanel"));
  EXPECT_NEAR(Ads().delayTime, GameTime(), 1e-3);
  EXPECT_TRUE(Logged(log, "Interstitial 1 Showed"));
  Tap("InterstitialPanel/CloseAdButton");
  Frame();
  EXPECT_FALSE(IsActive("InterstitialPanel"));

  // The mark stands near 5 seconds. The attempt 3 seconds later is refused and must not change it,
  // so 1.5 seconds after that, 4.5 from the mark, the next one goes through.
  const float shownAt = Ads().delayTime;
  Advance(3);
  Ads().ShowInterstitialCompleteFail();
  Frame();
  EXPECT_FALSE(IsActive("InterstitialPanel")) << "3 s after the last one";
  EXPECT_EQ(Ads().delayTime, shownAt);

  Advance(1.5);
  Ads().ShowInterstitialButton();
  EXPECT_TRUE(IsActive("InterstitialPanel")) << "a new interstitial loaded after the first showed";
}

// The panel looks the same to the test whichever network fills it, so primaryShows is checked
// through the log line that the primary interstitial leaves.
struct InterstitialCase : testsupport::NamedCase {
  const char* ads;
  bool shows;
  bool primaryShows;
};

class InterstitialFallbackTest : public AdsManagerTest,
                                 public ::testing::WithParamInterface<InterstitialCase> {};

TEST_P(InterstitialFallbackTest, TheSecondaryInterstitialStandsInAndEveryPassingAttemptCounts) {
  const InterstitialCase& c = GetParam();
  BootWithAds(c.ads);
  testsupport::LogCapture log;
  // Beyond the 4-second limit, so the outcome depends only on which network has an interstitial.
  Advance(5);
  Ads().ShowInterstitialButton();
  Frame();
  EXPECT_EQ(IsActive("InterstitialPanel"), c.shows);
  EXPECT_EQ(Logged(log, "Interstitial 1 Showed"), c.primaryShows);
  // This holds even when neither network has anything to show: the attempt uses up the interval
  // although no panel opened. The tolerance covers the frame that has run since.
  EXPECT_NEAR(Ads().delayTime, GameTime(), 0.05) << "the attempt passed the throttle";
}

INSTANTIATE_TEST_SUITE_P(
    Fills, InterstitialFallbackTest,
    ::testing::Values(InterstitialCase{"both networks fill", "", true, true},
                      InterstitialCase{"primary has none", "primary.interstitial=nofill", true,
                                       false},
                      InterstitialCase{"neither has one",
                                       "primary.interstitial=nofill,secondary.interstitial=nofill",
                                       false, false}),
    testsupport::CaseName());

TEST_F(AdsManagerTest, ASecondaryRewardedVideoPushesBackTheNextInterstitial) {
  BootWithAds("primary.rewarded=nofill");
  // Launch is more than 4 seconds ago, so the refusal further down can only come from the video
  // having moved the mark.
  Advance(6);
  Outcomes outcomes;
  Ask(outcomes);
  ASSERT_TRUE(IsActive("RewardedPanel")) << "the secondary network's video";
  EXPECT_NEAR(Ads().delayTime, GameTime(), 1e-3);
  Tap("RewardedPanel/SkipAdButton");
  Advance(3);
  Ads().ShowInterstitialButton();
  Frame();
  EXPECT_FALSE(IsActive("InterstitialPanel")) << "3 s after the video, 9 s after launch";
  // Brings the distance from the video to 4.5 seconds, which is enough again.
  Advance(1.5);
  Ads().ShowInterstitialButton();
  EXPECT_TRUE(IsActive("InterstitialPanel"));
}

// kNone is for videos that fail to play: no panel opens, so there is nothing to tap.
enum class Action { kWatch, kSkip, kNone };

// The fields ads and timeScale set the scene, action is what the player does, and the rest is what
// must follow. A delay of 0 skips the check for an early answer, and an empty logLine skips the
// log check.
struct EndingCase : testsupport::NamedCase {
  const char* ads;
  double timeScale;
  Action action;
  const char* outcome;
  double delay;  // real seconds after the close
  const char* logLine;
};

class RewardedEndingTest : public AdsManagerTest,
                           public ::testing::WithParamInterface<EndingCase> {};

TEST_P(RewardedEndingTest, EachOutcomeArrivesForHowTheVideoEnded) {
  const EndingCase& c = GetParam();
  BootWithAds(c.ads);
  testsupport::LogCapture log;
  Advance(kAllLoaded);
  // Set only after the adverts have loaded at normal speed. With a scale of 0 game time stands
  // still, yet the countdown and the wait before the outcome must still run out, or a paused game
  // would never hear back.
  SetTimeScale(c.timeScale);
  Outcomes outcomes;
  Ask(outcomes);
  EXPECT_EQ(Ads().Reward_Result, AdsManager::kRewardRequested);
  if (c.action == Action::kWatch) WatchThrough();
  if (c.action == Action::kSkip) Tap("RewardedPanel/SkipAdButton");
  if (c.action == Action::kNone) {
    EXPECT_FALSE(IsActive("RewardedPanel"));
  }
  if (c.delay > 0) {
    // Stops just short of the expected moment: for 0.5 the check runs at 0.45 seconds, and the
    // next step takes the clock to 0.55.
    Advance(c.delay - 0.05);
    EXPECT_TRUE(outcomes.heard.empty()) << "before half a second has passed";
  }
  Advance(0.1);
  // Comparing the whole list also catches an outcome delivered twice or two different ones for the
  // same request.
  EXPECT_EQ(outcomes.heard, std::vector<std::string>{c.outcome});
  EXPECT_EQ(Ads().Reward_Result, AdsManager::kRewardIdle);
  if (*c.logLine) {
    EXPECT_TRUE(Logged(log, c.logLine));
  }
}

// Skipping is reported differently by the two networks: the primary video answers "failed" after
// half a second, the secondary one answers "skipped" without that wait. Callers have to handle
// both.
INSTANTIATE_TEST_SUITE_P(
    Endings, RewardedEndingTest,
    ::testing::Values(
        EndingCase{"primary watched", "", 1, Action::kWatch, "reward", 0.5, ""},
        EndingCase{"primary skipped", "", 1, Action::kSkip, "failed", 0.5, ""},
        EndingCase{"primary watched while paused", "", 0, Action::kWatch, "reward", 0.5, ""},
        EndingCase{"primary skipped while paused", "", 0, Action::kSkip, "failed", 0.5, ""},
        EndingCase{"primary fails to play", "primary.rewarded=fail", 1, Action::kNone, "failed",
                   0.5, ""},
        EndingCase{"secondary watched", "primary.rewarded=nofill", 1, Action::kWatch, "reward", 0,
                   "Ad Finished. Rewarding player..."},
        EndingCase{"secondary skipped", "primary.rewarded=nofill", 0, Action::kSkip, "skipped", 0,
                   "Ad skipped. Son, I am dissapointed in you"},
        EndingCase{"secondary fails to play", "primary.rewarded=nofill,secondary.rewarded=fail", 1,
                   Action::kNone, "failed", 0, "I swear this has never happened to me before"}),
    testsupport::CaseName());

TEST_F(AdsManagerTest, AfterAPrimaryVideoTheNextOneLoads) {
  BootWithAds("");
  Advance(kAllLoaded);
  Outcomes first, second;
  Ask(first);
  WatchThrough();
  // Covers the half-second wait for the first outcome as well as the loading of the next video.
  Advance(0.6);
  // Needed besides the panel check below, because the secondary network has a video too and would
  // open the same panel.
  ASSERT_TRUE(Ads().rewardBasedVideo->IsLoaded());
  Ask(second);
  EXPECT_TRUE(IsActive("RewardedPanel"));
  WatchThrough();
  Advance(0.6);
  // Each recorder holds exactly one entry, so the second video's reward did not also reach the
  // first request.
  EXPECT_EQ(first.heard, std::vector<std::string>{"reward"});
  EXPECT_EQ(second.heard, std::vector<std::string>{"reward"});
}

TEST_F(AdsManagerTest, ARequestNeitherNetworkCanFillIsAnsweredFailedOnALaterFrame) {
  BootWithAds("primary.rewarded=nofill,secondary.rewarded=nofill");
  Advance(kAllLoaded);
  // The second round shows that a failed request frees the manager for the next one. Each recorder
  // lives until its answer has come, because the frame that delivers it runs inside the loop.
  for (int request = 0; request < 2; ++request) {
    Outcomes outcomes;
    Ask(outcomes);
    EXPECT_TRUE(outcomes.heard.empty()) << "not inside the call";
    EXPECT_FALSE(IsActive("RewardedPanel"));
    Frame();
    EXPECT_EQ(outcomes.heard, std::vector<std::string>{"failed"}) << "request " << request;
    EXPECT_EQ(Ads().Reward_Result, AdsManager::kRewardIdle);
  }
}

struct NetworkCase : testsupport::NamedCase {
  const char* ads;
};

class OutstandingRequestTest : public AdsManagerTest,
                               public ::testing::WithParamInterface<NetworkCase> {};

// Only one request can be open at a time. The later one is turned away on the next frame, and it
// must not replace the callbacks or the state of the one already playing.
TEST_P(OutstandingRequestTest, ARequestMadeWhileAnotherIsOutstandingFailsAndLeavesTheFirstAlone) {
  BootWithAds(GetParam().ads);
  Advance(kAllLoaded);
  Outcomes first, second;
  Ask(first);
  Ask(second);
  EXPECT_TRUE(second.heard.empty()) << "not inside the call";
  Frame();
  EXPECT_EQ(second.heard, std::vector<std::string>{"failed"});
  EXPECT_TRUE(first.heard.empty());
  WatchThrough();
  Advance(0.6);
  EXPECT_EQ(first.heard, std::vector<std::string>{"reward"});
  // Checked again after the video has ended, since the reward must go to the first request only.
  EXPECT_EQ(second.heard, std::vector<std::string>{"failed"});
}

INSTANTIATE_TEST_SUITE_P(Networks, OutstandingRequestTest,
                         ::testing::Values(NetworkCase{"primary video", ""},
                                           NetworkCase{"secondary video",
                                                       "primary.rewarded=nofill"}),
                         testsupport::CaseName());

// An owner can be given as the object itself or as its life token, and both forms must tie the
// outcome to the object's life.
enum class Owner { kObject, kToken };
enum class Ending { kKept, kSceneChange, kDestroyed };

struct OwnerCase : testsupport::NamedCase {
  Owner owner;
  Ending ending;
  std::vector<std::string> heard;
};

class GoneOwnerTest : public AdsManagerTest, public ::testing::WithParamInterface<OwnerCase> {};

// The owner goes away in the half second between the closing of the video and its outcome. At that
// point the answer is already decided but not delivered, and calling back then could reach
// something that no longer exists.
TEST_P(GoneOwnerTest, AnOutcomeWhoseOwnerIsGoneIsDropped) {
  const OwnerCase& c = GetParam();
  BootWithAds("");
  Advance(kAllLoaded);
  engine::GameObject& requester = NewObject("Requester");
  Outcomes outcomes;
  if (c.owner == Owner::kObject) {
    Ads().ShowRewarded(outcomes.On("reward"), outcomes.On("failed"), outcomes.On("skipped"),
                       requester);
  } else {
    Ads().ShowRewarded(outcomes.On("reward"), outcomes.On("failed"), outcomes.On("skipped"),
                       requester.LifeToken());
  }
  WatchThrough();
  // The requester was created in the active scene, so replacing that scene takes it along. The
  // reference must not be used after this point.
  if (c.ending == Ending::kSceneChange) game_->engine().scenes.LoadScene("Launcher");
  if (c.ending == Ending::kDestroyed) engine::Destroy(requester);
  // Twice the usual wait, so an outcome that is still missing has been dropped and is not just
  // late.
  Advance(1);
  EXPECT_EQ(outcomes.heard, c.heard);
  // Dropping the callback must still close the request, or every later one would be turned away as
  // overlapping.
  EXPECT_EQ(Ads().Reward_Result, AdsManager::kRewardIdle);
}

// The kept owner is the control case: without it, a manager that never delivered anything would
// pass the other two.
INSTANTIATE_TEST_SUITE_P(
    Owners, GoneOwnerTest,
    ::testing::Values(OwnerCase{"owner kept", Owner::kObject, Ending::kKept, {"reward"}},
                      OwnerCase{"scene changed", Owner::kObject, Ending::kSceneChange, {}},
                      OwnerCase{
                          "token of a destroyed owner", Owner::kToken, Ending::kDestroyed, {}}),
    testsupport::CaseName());

TEST_F(AdsManagerTest, EachBannerSitsInItsOwnStripAndAShownAgainBannerReplacesTheOld) {
  BootWithAds("");
  Advance(13);  // past the menu's loading screen and its banners
  Ads().ShowBannerTop();
  Ads().ShowAdaptiveBannerTop(50);
  Ads().ShowAdaptiveBannerBottom(60);
  Frame();
  // A second call with a new height replaces the first strip, so exactly one object of that name
  // may remain, and it has the height for 90, not 50.
  Ads().ShowAdaptiveBannerTop(90);
  Advance(0.1);
  const auto& scenes = game_->engine().scenes;
  EXPECT_EQ(scenes.FindAllByName("BannerAdaptiveTop").size(), 1u);
  struct Strip {
    const char* name;
    engine::Rect bounds;
  };
  // The canvas is 1080 by 1920 with y counted from the bottom. An adaptive banner spans the width
  // at three times its size: 90 gives 270, so its top strip starts at 1920 - 270 = 1650. The fixed
  // banner is 960 wide and centred, which leaves (1080 - 960) / 2 = 60 on each side.
  const Strip strips[] = {
      {"BannerTop", {60, 1770, 960, 150}},
      {"BannerAdaptiveTop", {0, 1650, 1080, 270}},
      {"BannerAdaptiveBottom", {0, 0, 1080, 180}},
  };
  for (const Strip& strip : strips) {
    SCOPED_TRACE(strip.name);
    ASSERT_TRUE(IsActive(strip.name));
    const engine::Rect bounds = driver_->Find(strip.name).object->CanvasBounds();
    EXPECT_FLOAT_EQ(bounds.x, strip.bounds.x);
    EXPECT_FLOAT_EQ(bounds.y, strip.bounds.y);
    EXPECT_FLOAT_EQ(bounds.width, strip.bounds.width);
    EXPECT_FLOAT_EQ(bounds.height, strip.bounds.height);
  }
  // Each kind has its own hide call, and all three are needed to clear the screen.
  Ads().HideBannerTop();
  Ads().HideAdaptiveBannerTop();
  Ads().HideAdaptiveBannerBottom();
  for (const Strip& strip : strips) EXPECT_FALSE(IsActive(strip.name)) << strip.name;
}

TEST_F(AdsManagerTest, BannersDrawAboveTheSceneAndKeepTheirPlaceAcrossSceneLoads) {
  BootWithAds("");
  Advance(13);  // past the menu's loading screen and its banners
  Ads().ShowBannerTop();
  Advance(0.1);
  ASSERT_TRUE(IsActive("BannerTop"));
  // Living in the persistent scene is what carries the banner through the scene load below.
  EXPECT_EQ(driver_->Find("BannerTop").object->scene(), &game_->engine().scenes.persistentScene());
  game_->engine().scenes.LoadScene("GameOffline");
  Advance(0.1);
  EXPECT_TRUE(IsActive("BannerTop"));
  // The strip, not the match screen below it, catches a tap on it.
  const engine::Vec2 centre = engine::EventSystem::CanvasCenter(*driver_->Find("BannerTop").object);
  // The hit test returns the topmost object at that point, so this checks the drawing order as
  // well as the banner's readiness to take taps.
  const engine::GameObject* hit =
      game_->engine().FindService<engine::EventSystem>()->HitTest(centre);
  ASSERT_NE(hit, nullptr);
  EXPECT_EQ(hit->Path(), "Adverts/BannerTop");
}

}  // namespace
