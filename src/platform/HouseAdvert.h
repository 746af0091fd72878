// What the house adverts share: a load that fills or not by the network's setting, reported on
// the next frame, and guards that keep the advert's on-screen parts from calling it once it is
// gone.
#pragma once

#include <spdlog/spdlog.h>

#include <functional>
#include <memory>
#include <string>
#include <utility>

#include "platform/PendingCalls.h"

namespace platform {

template <typename Interface>
class HouseAdvert : public Interface {
 public:
  HouseAdvert(std::string unitId, bool fills) : unitId_(std::move(unitId)), fills_(fills) {}

  void LoadAd() override {
    spdlog::debug("house advert {}: loading", unitId_);
    later_.Post([this] { FinishLoad(); });
  }
  bool IsLoaded() const override { return loaded_; }

 protected:
  // Called as a load succeeds, before the listeners hear of it.
  virtual void OnLoaded() {}
  // Takes the loaded advert for showing: each load shows once.
  bool TakeLoaded() { return std::exchange(loaded_, false); }
  PendingCalls& later() { return later_; }
  const std::string& unitId() const { return unitId_; }
  // The call, made harmless once this advert is gone: the on-screen parts outlive the object.
  std::function<void()> WhileAlive(std::function<void()> call) const {
    return [life = std::weak_ptr<const bool>(alive_), call = std::move(call)] {
      if (!life.expired()) call();
    };
  }

 private:
  void FinishLoad() {
    loaded_ = fills_;
    if (!loaded_) {
      spdlog::info("house advert {}: nothing to show", unitId_);
      this->onAdFailedToLoad.Invoke();
      return;
    }
    OnLoaded();
    this->onAdLoaded.Invoke();
  }

  std::string unitId_;
  bool fills_;
  bool loaded_ = false;
  PendingCalls later_;
  std::shared_ptr<const bool> alive_ = std::make_shared<const bool>(true);
};

}  // namespace platform
