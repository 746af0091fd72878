// A house interstitial: a full-screen card about the game with a close button.
#pragma once

#include <string>

#include "platform/HouseAdvert.h"
#include "platform/InterstitialAd.h"

namespace platform {

class HouseInterstitial final : public HouseAdvert<InterstitialAd> {
 public:
  HouseInterstitial(std::string message, std::string unitId, bool fills);

  void Show() override;

 private:
  std::string message_;
};

}  // namespace platform
