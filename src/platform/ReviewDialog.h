// The in-app review service, on the desktop: a request answers on a later frame with the flow's
// information (or an error), and launching the flow shows an in-game rating card with five stars
// above every scene. As on a phone, the game never learns what the player chose.
#pragma once

#include <functional>
#include <optional>
#include <string>

#include "engine/Engine.h"
#include "engine/GameObject.h"
#include "platform/PendingCalls.h"

namespace platform {

struct ReviewInfo {
  int requestNumber = 0;
};

class ReviewDialog final : public engine::EngineService {
 public:
  static constexpr int kStars = 5;

  // The review service of the current engine, added to it on first use.
  static ReviewDialog& Get();

  // When false, every request answers with an error (no review flow available).
  bool available = true;

  void RequestReviewFlow(std::function<void(std::optional<ReviewInfo>)> answer);
  void LaunchReviewFlow(const ReviewInfo& info);
  // Stars picked on the open card, 0 for none; the card is "ReviewDialog" in the advert layer.
  int pickedStars() const { return picked_; }
  int flowsLaunched() const { return launched_; }

 private:
  void Pick(engine::GameObject& panel, int stars);
  void Close(engine::GameObject& panel);

  PendingCalls pending_;
  int requests_ = 0;
  int launched_ = 0;
  int picked_ = 0;
};

}  // namespace platform
