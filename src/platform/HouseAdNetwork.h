// An advert network of house adverts drawn by the game itself; what it fills and how its
// rewarded videos end follow its configuration. The game runs two, as its main and fallback.
#pragma once

#include <cstddef>

#include "platform/AdConfig.h"
#include "platform/AdNetwork.h"
#include "platform/PendingCalls.h"

namespace platform {

class HouseAdNetwork final : public AdNetwork {
 public:
  HouseAdNetwork(AdNetworkConfig config, double rewardedSeconds);

  void Initialize(std::function<void()> onComplete) override;
  std::unique_ptr<BannerAd> CreateBanner(std::string name, BannerSize size,
                                         BannerPosition position) override;
  std::unique_ptr<InterstitialAd> CreateInterstitial() override;
  std::unique_ptr<RewardedAd> CreateRewarded() override;

 private:
  AdNetworkConfig config_;
  double rewardedSeconds_;
  // The house messages take turns.
  size_t banners_ = 0;
  size_t interstitials_ = 0;
  PendingCalls later_;
};

}  // namespace platform
