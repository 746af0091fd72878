// A house banner: a strip of its own at the top or the bottom of the canvas, above every scene,
// with a coin and a line about the game itself.
#pragma once

#include <memory>
#include <string>

#include "engine/GameObject.h"
#include "platform/BannerAd.h"
#include "platform/HouseAdvert.h"

namespace platform {

class HouseBanner final : public HouseAdvert<BannerAd> {
 public:
  HouseBanner(std::string name, BannerSize size, BannerPosition position, std::string message,
              std::string unitId, bool fills);
  ~HouseBanner() override;

  void Show() override;
  void Hide() override;
  void Destroy() override;

 protected:
  void OnLoaded() override;

 private:
  void BuildStrip();
  // The strip, while it is on the canvas.
  engine::GameObject* Strip() const;

  std::string name_;
  BannerSize size_;
  BannerPosition position_;
  std::string message_;
  bool wanted_ = false;  // Show was asked for and Hide not since
  bool destroyed_ = false;
  engine::GameObject* strip_ = nullptr;
  std::weak_ptr<const bool> stripAlive_;
};

}  // namespace platform
