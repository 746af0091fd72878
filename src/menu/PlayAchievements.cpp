// The achievement table: thresholds on the record and their event-driven companions.
#include "menu/PlayAchievements.h"

#include <array>

#include "record/PrefKeys.h"

namespace menu {

namespace {

// Turns a key into a measure that reads its integer, counting a missing key as 0. The key is
// captured by value because the returned function is stored in the table and outlives this call.
template <typename Key>
std::function<int64_t(const engine::PreferenceStore&)> Figure(Key key) {
  return [key](const engine::PreferenceStore& store) { return store.GetInt(key.name, 0); };
}

// How many of items 0 to count - 1 of one kind are owned, whichever they are.
std::function<int64_t(const engine::PreferenceStore&)> Owned(record::StringKeyFamily family,
                                                             int count) {
  return [family, count](const engine::PreferenceStore& store) {
    int64_t owned = 0;
    // Each owned item adds one, as the bool converts to 0 or 1: owning items 0, 3 and 7 gives 3.
    for (int item = 0; item < count; ++item) owned += record::IsOwned(store, family(item).name);
    return owned;
  };
}

// Order matters: entries with a measure come first, and the three event entries with an empty one
// close the table. The number passed to Owned is how many items are looked at, the last value is
// the target: 16 themes are checked and 14 are enough.
const std::array<PlayAchievement, 16> kAchievements = {{
    {"achievement_first_win", "First Victory", "Win a match", Figure(record::kGamesWon), 1},
    {"achievement_coin_stack", "Coin Stack", "Earn 100,000 coins in all",
     Figure(record::kTotalCoins), 100'000},
    {"achievement_gem_pouch", "Gem Pouch", "Hold 20 gems", Figure(record::kGems), 20},
    {"achievement_rising_star", "Rising Star", "Reach rank 20", Figure(record::kRank), 20},
    {"achievement_theme_collector", "Theme Collector", "Own 14 themes",
     Owned(record::kBgBuoughtN, 16), 14},
    {"achievement_board_collector", "Board Collector", "Own 10 boards",
     Owned(record::kBoardBuoughtN, 12), 10},
    {"achievement_badge_collector", "Badge Collector", "Own 26 badges",
     Owned(record::kBadgeBuoughtN, 28), 26},
    {"achievement_pawn_collector", "Pawn Collector", "Own 20 pawn sets",
     Owned(record::kPawnBuoughtN, 22), 20},
    {"achievement_dice_collector", "Dice Collector", "Own 15 dice",
     Owned(record::kDiceBuoughtN, 17), 15},
    {"achievement_coin_vault", "Coin Vault", "Earn 5,000,000 coins in all",
     Figure(record::kTotalCoins), 5'000'000},
    {"achievement_gem_chest", "Gem Chest", "Hold 100 gems", Figure(record::kGems), 100},
    {"achievement_grand_master", "Grand Master", "Reach rank 100", Figure(record::kRank), 100},
    {"achievement_coin_tycoon", "Coin Tycoon", "Earn 200,000,000 coins in all",
     Figure(record::kTotalCoins), 200'000'000},
    {PlayAchievements::kSpin, "Wheel Spinner", "Spin the spin wheel", {}, 1},
    {PlayAchievements::kAvatar, "New Face", "Buy an avatar", {}, 1},
    {PlayAchievements::kSticker, "Sticker Fan", "Unlock a sticker", {}, 1},
}};

// Must equal the number of leading entries that have a measure. A new threshold entry goes before
// kSpin and raises both this and the array size; otherwise the last threshold drops out of
// Thresholds().
constexpr size_t kThresholdCount = 13;

}  // namespace

bool PlayAchievement::Holds(const engine::PreferenceStore& store) const {
  // The measure is tested first, since calling an empty std::function throws. The target itself
  // counts: 14 owned themes meet a target of 14, 13 do not.
  return measure && measure(store) >= target;
}

std::span<const PlayAchievement> PlayAchievements::All() { return kAchievements; }

std::span<const PlayAchievement> PlayAchievements::Thresholds() {
  return All().first(kThresholdCount);
}

}  // namespace menu
