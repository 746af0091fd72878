// What every advert of a network has: a load whose outcome is heard on a later frame.
#pragma once

#include "engine/Signal.h"

namespace platform {

class Advert {
 public:
  virtual ~Advert() = default;

  engine::Signal<> onAdLoaded;
  // A failed load is final: nothing loads again until LoadAd is called again.
  engine::Signal<> onAdFailedToLoad;

  virtual void LoadAd() = 0;
  virtual bool IsLoaded() const = 0;
};

}  // namespace platform
