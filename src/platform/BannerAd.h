// A banner of an advert network: a strip at the top or the bottom of the screen.
#pragma once

#include "engine/Geometry.h"
#include "engine/Scene.h"
#include "platform/Advert.h"

namespace platform {

enum class BannerPosition { kTop, kBottom };

// A phone's density-independent unit: a 360 dp wide phone is the 1080 units of the canvas.
inline constexpr float kCanvasUnitsPerDp = 3;

// In density-independent units; a width of 0 spans the whole screen (an adaptive banner).
struct BannerSize {
  int widthDp = 320;
  int heightDp = 50;

  static constexpr BannerSize Standard() { return {320, 50}; }
  static constexpr BannerSize Adaptive(int heightDp) { return {0, heightDp}; }
  engine::Vec2 CanvasSize() const {
    return {widthDp > 0 ? widthDp * kCanvasUnitsPerDp : engine::kCanvasWidth,
            heightDp * kCanvasUnitsPerDp};
  }
};

class BannerAd : public Advert {
 public:
  // Shows the banner once it has loaded (at once if it has).
  virtual void Show() = 0;
  virtual void Hide() = 0;
  // Takes the banner off the screen for good; a destroyed banner loads and shows nothing more.
  virtual void Destroy() = 0;
};

}  // namespace platform
