// Counts a rewarded video down on the real clock.
#include "platform/RewardedCountdown.h"

#include <fmt/format.h>

#include <cmath>

#include "engine/Engine.h"

namespace platform {

namespace {
// Frame steps add up with rounding; a remainder this small is nothing left.
constexpr double kNothingLeft = 1e-9;
}  // namespace

RewardedCountdown::RewardedCountdown(double seconds, engine::Label& label,
                                     engine::GameObject& skipButton,
                                     engine::GameObject& closeButton,
                                     std::function<void()> onEarned)
    : remaining_(seconds),
      label_(label),
      skipButton_(skipButton),
      closeButton_(closeButton),
      onEarned_(std::move(onEarned)) {
  ShowRemaining();
}

void RewardedCountdown::Update() {
  if (earned_) return;
  remaining_ -= engine::Engine::Get().time.unscaledDeltaTime();
  if (remaining_ <= kNothingLeft) {
    Earn();
    return;
  }
  ShowRemaining();
}

void RewardedCountdown::ShowRemaining() {
  label_.text =
      fmt::format("Reward in {} s", static_cast<int>(std::ceil(remaining_ - kNothingLeft)));
}

void RewardedCountdown::Earn() {
  earned_ = true;
  label_.text = "Reward earned!";
  skipButton_.SetActive(false);
  closeButton_.SetActive(true);
  onEarned_();
}

}  // namespace platform
