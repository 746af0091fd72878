// Boots the game with advert settings and drives the house adverts as a player does.
#include "economy/AdsHarness.h"

#include "app/GameOptions.h"

namespace testsupport {

namespace {
// The default countdown and a few frames to spare.
constexpr double kCountdownRunsOut = 5.1;
}  // namespace

void AdsHarness::BootWithAds(const std::string& ads, bool offline) {
  app::GameOptions options = HeadlessOptions("Launcher");
  options.ads = ads;
  options.offline = offline;
  BootWith(options);
}

AdsManager& AdsHarness::Ads() {
  AdsManager* ads = AdsManager::Instance();
  EXPECT_NE(ads, nullptr);
  return *ads;
}

void AdsHarness::Ask(Outcomes& outcomes) {
  Ads().ShowRewarded(outcomes.On("reward"), outcomes.On("failed"), outcomes.On("skipped"));
}

void AdsHarness::WatchThrough() {
  Advance(kCountdownRunsOut);
  Tap("RewardedPanel/CloseAdButton");
}

double AdsHarness::GameTime() { return game_->engine().time.time(); }

void AdsHarness::SetTimeScale(double scale) { game_->engine().time.setTimeScale(scale); }

engine::GameObject& AdsHarness::NewObject(const std::string& name) {
  return game_->engine().scenes.activeScene()->CreateRoot(name);
}

}  // namespace testsupport
