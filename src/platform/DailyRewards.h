// One reward a day: the schedule, its claim state in the store and the pop-up with one tile per
// day. Days are local calendar dates from an injected clock; a day is claimable once it is later
// than the last claimed one, so a clock set back never pays a day twice. Rewards follow one
// another day after claimed day and start over after the last; a missed day loses nothing.
#pragma once

#include <chrono>
#include <cstdint>
#include <functional>
#include <optional>
#include <string>
#include <vector>

#include "engine/Button.h"
#include "engine/Component.h"
#include "engine/Image.h"
#include "engine/Label.h"
#include "platform/PendingCalls.h"

namespace platform {

struct DailyReward {
  std::string unit;  // "Coins" or "Gems"; anything else pays nothing
  int32_t reward = 0;
  std::string sprite;  // a picture path
  engine::Color tint{255, 255, 255, 255};
};

class DailyRewards : public engine::Component {
 public:
  using Clock = std::function<std::chrono::system_clock::time_point()>;
  enum class TileState { kClaimed, kToday, kComing };
  struct DayTile {
    engine::Image* back = nullptr;
    engine::Label* state = nullptr;
  };

  static constexpr std::string_view kLastClaimDayKey = "DailyRewardLastDay";
  static constexpr std::string_view kLastClaimedKey = "DailyRewardLastClaimed";

  std::vector<DailyReward> rewards;
  Clock clock = [] { return std::chrono::system_clock::now(); };
  // One per reward, in order.
  std::vector<DayTile> tiles;
  engine::Button* claimButton = nullptr;
  engine::Label* statusText = nullptr;
  // The game's payout of a claimed reward, run inside the claim's store transaction.
  std::function<void(const DailyReward&)> payReward;
  // Told on a later frame, with the claimed day (0 for the first), once a claim has landed.
  std::function<void(int)> onClaimPrize;

  // 1 while today's reward waits, else 0.
  int AvailableCount() const;
  const DailyReward* Reward(int day) const;
  TileState StateOf(int day) const;
  // Records the claim and pays it in one transaction; false, with nothing written, when nothing
  // is available or the store refused.
  bool Claim();
  // Shows the pop-up (the first child) with its tiles up to date.
  void Open();
  void Refresh();

  // Days since 1970-01-01 of the local calendar date at `when`.
  static int64_t LocalDay(std::chrono::system_clock::time_point when);

 private:
  int64_t Today() const;
  std::optional<int64_t> LastClaimDay() const;
  int LastClaimed() const;
  // The reward a claim today would pay.
  int NextDay() const;

  PendingCalls pending_;
};

}  // namespace platform
