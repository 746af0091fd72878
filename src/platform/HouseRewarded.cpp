// Plays a house rewarded video and reports how it ended.
#include "platform/HouseRewarded.h"

#include "platform/AdvertPanel.h"
#include "platform/RewardedCountdown.h"

namespace platform {

namespace {

// The same video pays coins, unlocks shop items and stickers: the title names none of them.
constexpr std::string_view kTitle = "Reward video";
constexpr std::string_view kMessage = "Stay until the countdown ends and the reward is yours.";

constexpr const char* ResultName(RewardedResult result) {
  switch (result) {
    case RewardedResult::kFinished:
      return "finished";
    case RewardedResult::kSkipped:
      return "skipped";
    case RewardedResult::kFailed:
      return "failed";
  }
  return "?";
}

}  // namespace

HouseRewarded::HouseRewarded(double seconds, bool failsToPlay, std::string unitId, bool fills)
    : HouseAdvert(std::move(unitId), fills), seconds_(seconds), failsToPlay_(failsToPlay) {}

void HouseRewarded::Show() {
  if (TakeLoaded() && !failsToPlay_) {
    Play();
    return;
  }
  later().Post([this] { Report(RewardedResult::kFailed); });
}

void HouseRewarded::Play() {
  spdlog::info("house advert {}: rewarded video playing", unitId());
  engine::GameObject& panel = AdvertPanel::Create("RewardedPanel", kTitle, kMessage);
  engine::Label& countdown = AdvertPanel::AddLine(panel, "Countdown", "", AdvertPanel::kLineY);
  engine::Button& skip = AdvertPanel::AddButton(
      panel, "SkipAdButton", "Skip", AdvertPanel::kButtonY, Ender(panel, RewardedResult::kSkipped));
  engine::Button& close =
      AdvertPanel::AddButton(panel, "CloseAdButton", "Close", AdvertPanel::kButtonY,
                             Ender(panel, RewardedResult::kFinished));
  close.gameObject().SetActive(false);
  panel.AddComponent<RewardedCountdown>(seconds_, countdown, skip.gameObject(), close.gameObject(),
                                        WhileAlive([this] { onUserEarnedReward.Invoke(); }));
}

std::function<void()> HouseRewarded::Ender(engine::GameObject& panel, RewardedResult result) {
  return [&panel, report = WhileAlive([this, result] { Report(result); })] {
    engine::Destroy(panel);
    report();
  };
}

void HouseRewarded::Report(RewardedResult result) {
  spdlog::info("house advert {}: rewarded video {}", unitId(), ResultName(result));
  // A listener of the closing may let this advert go; the result is then not heard.
  const auto tellResult = WhileAlive([this, result] { onAdResult.Invoke(result); });
  onAdClosed.Invoke();
  tellResult();
}

}  // namespace platform
