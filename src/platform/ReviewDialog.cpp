// The rating card, built on the house advert's card.
#include "platform/ReviewDialog.h"

#include <spdlog/spdlog.h>

#include <memory>
#include <string>

#include "engine/Button.h"
#include "engine/Image.h"
#include "platform/AdvertPanel.h"

namespace platform {

namespace {

// Answers a request for review information through a queue and, on launch, builds a card with a
// row of star buttons on the advert panel. Tapping a star stores its number and repaints the row.
// Both buttons below the row lead to the same closing step, which logs the number and destroys the
// card. The pick lives in the service and not in the card, so it stays readable after closing
// until the next launch resets it to 0.
constexpr engine::Color kUnpicked = engine::Color::Rgb(0xC6C6C6);
constexpr engine::Color kPicked = engine::Color::Rgb(0xFFC533);
constexpr engine::Vec2 kStarSize{140, 140};
constexpr float kStarGap = 150;
constexpr float kStarsY = -40;
constexpr float kSubmitY = -250;
constexpr float kNotNowY = -420;

std::string StarName(int star) { return "Star" + std::to_string(star); }

}  // namespace

ReviewDialog& ReviewDialog::Get() {
  engine::Engine& engine = engine::Engine::Get();
  if (auto* existing = engine.FindService<ReviewDialog>()) return *existing;
  return engine.AddService(std::make_unique<ReviewDialog>());
}

void ReviewDialog::RequestReviewFlow(std::function<void(std::optional<ReviewInfo>)> answer) {
  // The counter goes up only when a review is available, so a refused request uses no number and
  // the first granted one gets 1. The outcome is fixed here: changing `available` before the
  // queued answer runs does not alter it.
  const std::optional<ReviewInfo> info =
      available ? std::optional<ReviewInfo>(ReviewInfo{++requests_}) : std::nullopt;
  pending_.Post([answer = std::move(answer), info] { answer(info); });
}

void ReviewDialog::LaunchReviewFlow(const ReviewInfo& info) {
  ++launched_;
  picked_ = 0;
  spdlog::info("review flow {} launched", info.requestNumber);
  engine::GameObject& panel =
      AdvertPanel::Create("ReviewDialog", "Enjoying Pawnvale?", "Tap a star to rate the game.");
  for (int star = 1; star <= kStars; ++star) {
    engine::GameObject& object = panel.AddChild(StarName(star));
    // Centres the row on the panel: with five stars the middle is 3, so star 1 sits at (1 - 3) *
    // 150 = -300, star 3 at 0 and star 5 at 300.
    const float x = (static_cast<float>(star) - (kStars + 1) / 2.0f) * kStarGap;
    object.rect().Place({0.5f, 0.5f}, {x, kStarsY}, kStarSize);
    auto& image = object.AddComponent<engine::Image>();
    image.SetSprite("ui/star");
    image.color = kUnpicked;
    object.AddComponent<engine::Button>().onClick.AddListener(
        [this, &panel, star] { Pick(panel, star); });
  }
  AdvertPanel::AddButton(panel, "SubmitReviewButton", "Submit", kSubmitY,
                         [this, &panel] { Close(panel); });
  AdvertPanel::AddButton(panel, "NotNowButton", "Not now", kNotNowY,
                         [this, &panel] { Close(panel); });
}

void ReviewDialog::Pick(engine::GameObject& panel, int stars) {
  picked_ = stars;
  for (int star = 1; star <= kStars; ++star) {
    engine::GameObject* object = panel.Find(StarName(star));
    if (!object) continue;
    // Repaints the whole row, so a lower pick also takes colour away: choosing 2 after 4 turns
    // stars 3 and 4 grey again.
    object->GetComponent<engine::Image>()->color = star <= stars ? kPicked : kUnpicked;
  }
}

void ReviewDialog::Close(engine::GameObject& panel) {
  spdlog::info("review flow closed with {} stars", picked_);
  engine::Destroy(panel);
}

}  // namespace platform
