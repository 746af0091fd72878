// The achievements and the leaderboard the game keeps on the play-services games service: the
// thirteen unlocked by thresholds on the record, and three unlocked by an event (a spin of the
// spin wheel, an avatar bought, a sticker unlocked).
#pragma once

#include <cstdint>
#include <functional>
#include <span>
#include <string_view>

#include "engine/PreferenceStore.h"

namespace menu {

struct PlayAchievement {
  std::string_view id;  // the service's identifier
  std::string_view title;
  std::string_view line;
  // How far the record has come; empty for an achievement unlocked by an event.
  std::function<int64_t(const engine::PreferenceStore&)> measure;
  int64_t target = 1;

  // True when the record meets the threshold; an event achievement never holds by the record.
  bool Holds(const engine::PreferenceStore& store) const;
};

struct PlayAchievements {
  static constexpr std::string_view kLeaderboard = "leaderboard_total_coins";
  static constexpr std::string_view kSpin = "achievement_wheel_spinner";
  static constexpr std::string_view kAvatar = "achievement_new_face";
  static constexpr std::string_view kSticker = "achievement_sticker_fan";

  // The threshold achievements in the order they are reported, then the event ones.
  static std::span<const PlayAchievement> All();
  static std::span<const PlayAchievement> Thresholds();
};

}  // namespace menu
