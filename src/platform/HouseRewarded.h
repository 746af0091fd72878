// A house rewarded video: a full-screen card with a countdown on real time and a skip button;
// the reward is earned only when the countdown runs out, and then a close button appears.
#pragma once

#include <string>

#include "engine/GameObject.h"
#include "platform/HouseAdvert.h"
#include "platform/RewardedAd.h"

namespace platform {

class HouseRewarded final : public HouseAdvert<RewardedAd> {
 public:
  HouseRewarded(double seconds, bool failsToPlay, std::string unitId, bool fills);

  void Show() override;

 private:
  void Play();
  // The close button's or the skip button's tap: the panel goes and the video reports.
  std::function<void()> Ender(engine::GameObject& panel, RewardedResult result);
  void Report(RewardedResult result);

  double seconds_;
  bool failsToPlay_;
};

}  // namespace platform
