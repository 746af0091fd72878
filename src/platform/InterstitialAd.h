// A full-screen advert of a network, shown between screens and closed by the player.
#pragma once

#include "engine/Signal.h"
#include "platform/Advert.h"

namespace platform {

class InterstitialAd : public Advert {
 public:
  engine::Signal<> onAdClosed;

  // Shows the loaded advert; it shows once, and the object may be let go while it is on screen
  // (the advert stays until closed; its closed event is then not heard).
  virtual void Show() = 0;
};

}  // namespace platform
