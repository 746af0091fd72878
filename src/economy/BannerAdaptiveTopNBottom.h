// Shows full-width banners at the top and the bottom while its object is active.
#pragma once

#include "engine/Component.h"

class BannerAdaptiveTopNBottom : public engine::Component {
 public:
  // Heights in density-independent units.
  int TopSize = 50;
  int BottomSize = 50;

 protected:
  void OnEnable() override;
  void OnDisable() override;
};
