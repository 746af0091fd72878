/*
 * Works out from two stored integers and the clock whether a reward waits and which one it is.
 * Nothing is cached: the count, the tile states and the status text are derived from the store on
 * each call. Claim writes both integers and runs the payout in one transaction, and only when that
 * lands repaints the tiles and posts the prize callback.
 */
#include "platform/DailyRewards.h"

#include <spdlog/spdlog.h>

#include <ctime>

#include "engine/Engine.h"
#include "engine/GameObject.h"
#include "engine/PreferenceStore.h"

namespace platform {

namespace {

constexpr engine::Color kClaimedTint{170, 176, 190, 255};
constexpr engine::Color kTodayTint{255, 206, 64, 255};
constexpr engine::Color kComingTint{255, 255, 255, 255};

}  // namespace

// Reduces a moment to its local date, so the hour plays no part: 23:59 and 00:01 two minutes later
// are one day apart. The tm fields count years from 1900 and months from 0, hence the two
// additions.
int64_t DailyRewards::LocalDay(std::chrono::system_clock::time_point when) {
  const std::time_t seconds = std::chrono::system_clock::to_time_t(when);
  std::tm local{};
  localtime_r(&seconds, &local);
  const std::chrono::year_month_day date{
      std::chrono::year{local.tm_year + 1900},
      std::chrono::month{static_cast<unsigned>(local.tm_mon + 1)},
      std::chrono::day{static_cast<unsigned>(local.tm_mday)}};
  return std::chrono::sys_days{date}.time_since_epoch().count();
}

int64_t DailyRewards::Today() const { return LocalDay(clock()); }

std::optional<int64_t> DailyRewards::LastClaimDay() const {
  const engine::PreferenceStore& store = engine::Prefs();
  if (!store.HasKey(kLastClaimDayKey)) return std::nullopt;
  return store.GetInt(kLastClaimDayKey, 0);
}

int DailyRewards::LastClaimed() const { return engine::Prefs().GetInt(kLastClaimedKey, -1); }

// With seven rewards, a last claim of -1 (none yet) gives 0, 2 gives 3, and 6 wraps to 0. A stored
// index beyond a shortened list wraps as well.
int DailyRewards::NextDay() const {
  const int last = LastClaimed();
  const int count = static_cast<int>(rewards.size());
  return last < 0 || last + 1 >= count ? 0 : last + 1;
}

int DailyRewards::AvailableCount() const {
  if (rewards.empty()) return 0;
  const std::optional<int64_t> last = LastClaimDay();
  return !last || Today() > *last ? 1 : 0;
}

const DailyReward* DailyRewards::Reward(int day) const {
  return day >= 0 && day < static_cast<int>(rewards.size()) ? &rewards[day] : nullptr;
}

// While a reward waits, tiles are judged against the next day; after the claim, against the last
// one. So when the final reward is claimed the whole row reads as claimed, and the following day
// the first tile is today's and the rest are coming again.
DailyRewards::TileState DailyRewards::StateOf(int day) const {
  if (AvailableCount() > 0) {
    const int next = NextDay();
    if (day == next) return TileState::kToday;
    return day < next ? TileState::kClaimed : TileState::kComing;
  }
  return day <= LastClaimed() ? TileState::kClaimed : TileState::kComing;
}

bool DailyRewards::Claim() {
  if (AvailableCount() == 0) {
    const std::optional<int64_t> last = LastClaimDay();
    if (last && Today() < *last)
      spdlog::warn("daily rewards: the clock reads a day before the last claim; nothing to claim");
    return false;
  }
  // Both values are read before the transaction, because NextDay depends on the index written
  // inside it and would already point at the following reward.
  const int day = NextDay();
  const int64_t today = Today();
  engine::PreferenceStore& store = engine::Prefs();
  const bool landed = store.Transaction([&] {
    store.SetInt(kLastClaimDayKey, static_cast<int32_t>(today));
    store.SetInt(kLastClaimedKey, day);
    if (payReward) payReward(rewards[day]);
  });
  if (!landed) {
    spdlog::error("daily rewards: the claim of day {} could not be written", day + 1);
    return false;
  }
  Refresh();
  pending_.Post([this, day] {
    if (onClaimPrize) onClaimPrize(day);
  });
  return true;
}

void DailyRewards::Open() {
  Refresh();
  if (engine::GameObject* popUp = gameObject().Child(0)) popUp->SetActive(true);
}

void DailyRewards::Refresh() {
  for (int day = 0; day < static_cast<int>(tiles.size()); ++day) {
    const TileState state = StateOf(day);
    const DayTile& tile = tiles[day];
    if (tile.back)
      tile.back->color = state == TileState::kClaimed ? kClaimedTint
                         : state == TileState::kToday ? kTodayTint
                                                      : kComingTint;
    if (tile.state)
      tile.state->text = state == TileState::kClaimed ? "Claimed"
                         : state == TileState::kToday ? "Today"
                                                      : "Coming";
  }
  // NextDay counts from 0 while the text counts from 1.
  const bool available = AvailableCount() > 0;
  if (claimButton) claimButton->interactable = available;
  if (statusText)
    statusText->text = available ? "Day " + std::to_string(NextDay() + 1) + " is yours to claim!"
                                 : "Come back tomorrow for your next reward.";
}

}  // namespace platform
