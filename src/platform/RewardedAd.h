// A rewarded video of a network: the player earns the reward by watching it to the end.
#pragma once

#include "engine/Signal.h"
#include "platform/Advert.h"

namespace platform {

enum class RewardedResult { kFinished, kSkipped, kFailed };

class RewardedAd : public Advert {
 public:
  // While the video plays, once it has been watched long enough.
  engine::Signal<> onUserEarnedReward;
  // When the video goes away: closed by the player, or failed to play.
  engine::Signal<> onAdClosed;
  // Just after onAdClosed, the whole story in one result, for callers that want only that.
  engine::Signal<RewardedResult> onAdResult;

  // Plays the loaded video; one that has not loaded closes at once (on the next frame), failed.
  virtual void Show() = 0;
};

}  // namespace platform
