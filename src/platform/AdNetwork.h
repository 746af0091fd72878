// An advert network: it starts up once, then makes banners, interstitials and rewarded videos.
// Every outcome arrives as a callback or event on the main thread on a later frame.
#pragma once

#include <functional>
#include <memory>
#include <string>

#include "platform/BannerAd.h"
#include "platform/InterstitialAd.h"
#include "platform/RewardedAd.h"

namespace platform {

class AdNetwork {
 public:
  virtual ~AdNetwork() = default;

  virtual void Initialize(std::function<void()> onComplete) = 0;
  // `name` names the banner's object on the screen, so scripts and tests can find it.
  virtual std::unique_ptr<BannerAd> CreateBanner(std::string name, BannerSize size,
                                                 BannerPosition position) = 0;
  virtual std::unique_ptr<InterstitialAd> CreateInterstitial() = 0;
  virtual std::unique_ptr<RewardedAd> CreateRewarded() = 0;
};

}  // namespace platform
