// Rows of the achievements screen.
#include "menu/AchievementsScreen.h"

#include <fmt/format.h>

#include <algorithm>

#include "engine/Image.h"
#include "platform/PlayServices.h"
#include "record/NumberFormat.h"

namespace {

constexpr float kRowHeight = 170;
constexpr float kBarWidth = 260;
constexpr engine::Color kUnlockedTint{255, 214, 102, 255};
constexpr engine::Color kProgressTint{255, 255, 255, 230};
constexpr engine::Color kLockedTint{200, 200, 210, 200};
constexpr engine::Color kBarBack{0, 0, 0, 40};
constexpr engine::Color kBarFill = engine::Color::Rgb(0x2a9d8f);

// kLocked leaves the switch for the final return, so a value outside the three states also gets
// the locked tint.
engine::Color TintOf(AchievementsScreen::State state) {
  switch (state) {
    case AchievementsScreen::State::kUnlocked:
      return kUnlockedTint;
    case AchievementsScreen::State::kProgress:
      return kProgressTint;
    case AchievementsScreen::State::kLocked:
      break;
  }
  return kLockedTint;
}

// The fill stretches over the whole back and `fill` sets the share of its width that is drawn:
// 0.35 colours 91 of the 260 units.
void AddBar(engine::GameObject& row, float fill) {
  engine::GameObject& back = row.AddChild("Bar");
  back.rect().Place({1, 0.5f}, {-30, -35}, {kBarWidth, 22});
  back.AddComponent<engine::Image>().color = kBarBack;
  engine::GameObject& bar = back.AddChild("Fill");
  bar.rect().Stretch();
  auto& image = bar.AddComponent<engine::Image>();
  image.color = kBarFill;
  image.fillMethod = engine::FillMethod::Horizontal;
  image.fillAmount = fill;
}

}  // namespace

// The service's unlock date is checked first and outranks the local measure, so an unlocked row
// stays unlocked whatever the record says now. An achievement without a measure counts as 0 and
// shows as locked until that date exists.
AchievementsScreen::Row AchievementsScreen::Describe(const menu::PlayAchievement& achievement) {
  const platform::AchievementRecord kept =
      platform::PlayServices::Get().Achievement(achievement.id);
  if (!kept.unlockedDate.empty()) return {State::kUnlocked, "Unlocked " + kept.unlockedDate, 1};
  const int64_t reached = achievement.measure ? achievement.measure(engine::Prefs()) : 0;
  if (reached <= 0) return {State::kLocked, "Locked", 0};
  // Capped so text and bar never pass the target: 25 reached of 20 shows "20 / 20" with a full
  // bar, still as progress, because only the service's date makes it unlocked. 7 of 20 gives a
  // fill of 0.35.
  const int64_t shown = std::min(reached, achievement.target);
  return {State::kProgress,
          fmt::format("{} / {}", record::WithThousands(shown),
                      record::WithThousands(achievement.target)),
          static_cast<float>(shown) / static_cast<float>(achievement.target)};
}

void AchievementsScreen::Refresh() {
  // Built on the first refresh, when `list` has been set, and reused by later ones.
  if (!rows_) rows_.emplace(list, kRowHeight);
  const auto all = menu::PlayAchievements::All();
  // Clears the way for a full rebuild on each activation; when Reset returns false no row is
  // added.
  if (!rows_->Reset(all.size())) return;
  for (size_t index = 0; index < all.size(); ++index) {
    const Row row = Describe(all[index]);
    engine::GameObject& strip = rows_->AddRow(index, TintOf(row.state));
    rows_->AddCell(strip, {"Title", std::string(all[index].title), 46, 30, 520, 30}).bold = true;
    rows_->AddCell(strip, {"Line", std::string(all[index].line), 34, 30, 520, -35});
    rows_->AddCell(strip, {"Status", row.status, 34, 560, 310, 30, engine::HAlign::Right});
    // The other two states say everything in their status text.
    if (row.state == State::kProgress) AddBar(strip, row.fill);
  }
}
