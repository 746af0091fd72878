// The countdown of a house rewarded video, on real time so that it runs while the game is
// paused: it shows the seconds left, and when they run out the reward is earned and the skip
// button gives way to the close button.
#pragma once

#include <functional>

#include "engine/Component.h"
#include "engine/GameObject.h"
#include "engine/Label.h"

namespace platform {

class RewardedCountdown : public engine::Component {
 public:
  RewardedCountdown(double seconds, engine::Label& label, engine::GameObject& skipButton,
                    engine::GameObject& closeButton, std::function<void()> onEarned);

 protected:
  void Update() override;

 private:
  void ShowRemaining();
  void Earn();

  double remaining_;
  bool earned_ = false;
  engine::Label& label_;
  engine::GameObject& skipButton_;
  engine::GameObject& closeButton_;
  std::function<void()> onEarned_;
};

}  // namespace platform
