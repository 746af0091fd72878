// Asks for an interstitial as its object closes (a panel the player leaves); the throttle in
// AdsManager decides whether one shows.
#pragma once

#include "engine/Component.h"

class ShowInterOnEnable : public engine::Component {
 protected:
  void OnDisable() override;
};
