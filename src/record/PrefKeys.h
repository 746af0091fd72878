// The player record's keys: each name and default is written here once, and read and written
// through the typed accessors below, so no key string or default is typed anywhere else.
#pragma once

#include <concepts>
#include <cstdint>
#include <string>
#include <string_view>
#include <type_traits>

#include "engine/PreferenceStore.h"

namespace record {

struct IntKey {
  std::string_view name;
  int32_t def;
};

struct StringKey {
  std::string_view name;
  std::string_view def;
  size_t limit = 0;  // code points a read keeps; 0 keeps all
};

// Coins, gems, spins and lifetime coins: readable here, written only through record::Wallet,
// which refuses overdrafts and saturates instead of wrapping.
struct BalanceKey {
  std::string_view name;
  int32_t def;
};

// Keys built at run time own their name.
struct NumberedIntKey {
  std::string name;
  int32_t def;
};

struct NumberedStringKey {
  std::string name;
  std::string_view def;
};

// prefix + n in decimal, no separator: Numbered("GamesWon", 6) is "GamesWon6".
std::string Numbered(std::string_view prefix, int n);

// A family of keys prefix + N + suffix ("GifNum" + 3 + "Unlocked").
struct IntKeyFamily {
  std::string_view prefix;
  std::string_view suffix;
  int32_t def;
  NumberedIntKey operator()(int n) const;
};

struct StringKeyFamily {
  std::string_view prefix;
  std::string_view suffix;
  std::string_view def;
  NumberedStringKey operator()(int n) const;
};

inline constexpr IntKey kFirstTime{"FirstTime", 0};
inline constexpr BalanceKey kCoins{"Coins", 0};
inline constexpr BalanceKey kTotalCoins{"TotalCoins", 0};
inline constexpr BalanceKey kGems{"Gems", 0};
inline constexpr BalanceKey kSpinnerTurns{"SpinnerTurns", 1};
inline constexpr IntKey kGamesPlayed{"GamesPlayed", 0};
inline constexpr IntKey kGamesWon{"GamesWon", 0};
inline constexpr IntKeyFamily kGamesWonN{"GamesWon", "", 0};  // rank-up celebration shown
inline constexpr IntKey kRank{"Rank", 1};
// The name field's limit; a longer stored name is cut on every read.
inline constexpr size_t kPlayerNameLimit = 16;
inline constexpr StringKey kPlayerName{"PlayerName", "User", kPlayerNameLimit};
inline constexpr IntKey kAppliedAvatar{"AppliedAvatar", -1};

inline constexpr IntKey kBgNum{"BgNum", 0};
inline constexpr IntKey kBoardNum{"BoardNum", 0};
inline constexpr IntKey kPawnNum{"PawnNum", 0};
inline constexpr IntKey kBadgeNum{"BadgeNum", 0};
inline constexpr IntKey kDiceNum{"DiceNum", 1};
// Watch counts of item N.
inline constexpr IntKeyFamily kBgNumN{"BgNum", "", 0};
inline constexpr IntKeyFamily kBoardNumN{"BoardNum", "", 0};
inline constexpr IntKeyFamily kPawnNumN{"PawnNum", "", 0};
inline constexpr IntKeyFamily kDiceNumN{"DiceNum", "", 0};
inline constexpr IntKeyFamily kBadgeNumN{"BadgeNum", "", 0};
// Ownership marks of item N (see IsOwned).
inline constexpr StringKeyFamily kBgBuoughtN{"BgBuought", "", ""};
inline constexpr StringKeyFamily kBoardBuoughtN{"BoardBuought", "", ""};
inline constexpr StringKeyFamily kPawnBuoughtN{"PawnBuought", "", ""};
inline constexpr StringKeyFamily kDiceBuoughtN{"DiceBuought", "", ""};
inline constexpr StringKeyFamily kBadgeBuoughtN{"BadgeBuought", "", ""};

inline constexpr IntKeyFamily kGifNumNUnlocked{"GifNum", "Unlocked", 0};
inline constexpr IntKeyFamily kGifNumNWatchVideo{"GifNum", "WatchVideo", 0};

inline constexpr IntKey kPlayerdicenum{"Playerdicenum", 0};
inline constexpr IntKey kOnlinePlayerNum{"OnlinePlayerNum", 0};
inline constexpr IntKey kBadgeOther{"badgeOther", 0};
inline constexpr IntKey kOtherPlayerRank{"OtherPlayerRank", 0};
inline constexpr IntKey kOthertotalgamesrand{"Othertotalgamesrand", 0};
inline constexpr IntKey kOthergameswonrand{"Othergameswonrand", 0};
inline constexpr IntKey kOtherwinrationrand{"Otherwinrationrand", 0};
inline constexpr IntKey kOthertotalmoneyrand{"Othertotalmoneyrand", 0};
inline constexpr IntKey kOthercurrentmoneyrand{"Othercurrentmoneyrand", 0};
inline constexpr IntKey kTournamentAmount{"TournamentAmount", 0};
inline constexpr StringKey kFromServer{"FromServer", ""};
// Where the tournament number is downloaded from; empty: no download.
inline constexpr StringKey kTournamentNumberAddress{"TournamentNumberAddress", ""};
inline constexpr IntKey kWelcomeScreenShowed{"WelcomeScreenShowed", 0};
inline constexpr IntKey kReviewindex{"reviewindex", 0};
inline constexpr IntKey kReviewdone{"Reviewdone", 0};
inline constexpr IntKey kNotificationNumber{"NotificationNumber", 0};
inline constexpr IntKey kPlayerMusic{"PlayerMusic", 1};
inline constexpr IntKey kPlayerSound{"PlayerSound", 1};
inline constexpr IntKey kPlayerVibration{"PlayerVibration", 1};
inline constexpr IntKey kPlayerNotification{"PlayerNotification", 1};
// The unfinished local or computer match, as its tape's text; absent when there is none.
inline constexpr StringKey kKeptMatch{"KeptMatch", ""};
// Accessibility switches, off until the player turns them on: a shape per colour on its pawns,
// yard, home column and seat, and every text a quarter larger.
inline constexpr IntKey kPawnMarks{"PawnMarks", 0};
inline constexpr IntKey kLargeText{"LargeText", 0};

template <typename Key>
concept AnyIntKey = std::convertible_to<decltype(Key::name), std::string_view> &&
    std::same_as<std::remove_cv_t<decltype(Key::def)>, int32_t>;
template <typename Key>
concept AnyStringKey = std::convertible_to<decltype(Key::name), std::string_view> &&
    std::same_as<std::remove_cv_t<decltype(Key::def)>, std::string_view>;
// Every key but the balances may be written directly.
template <typename Key>
concept WritableIntKey = AnyIntKey<Key> && !std::same_as<Key, BalanceKey>;

template <AnyIntKey Key>
int32_t Get(const engine::PreferenceStore& store, const Key& key) {
  return store.GetInt(key.name, key.def);
}

// The first `limit` code points of text; all of it for 0.
std::string CutToCodePoints(std::string text, size_t limit);

template <AnyStringKey Key>
std::string GetOr(const engine::PreferenceStore& store, const Key& key, std::string_view def) {
  std::string value = store.GetString(key.name, def);
  if constexpr (requires { key.limit; }) return CutToCodePoints(std::move(value), key.limit);
  return value;
}

template <AnyStringKey Key>
std::string Get(const engine::PreferenceStore& store, const Key& key) {
  return GetOr(store, key, key.def);
}

// For the few readers that name a default of their own for a key.
template <AnyIntKey Key>
int32_t GetOr(const engine::PreferenceStore& store, const Key& key, int32_t def) {
  return store.GetInt(key.name, def);
}

template <WritableIntKey Key>
bool Set(engine::PreferenceStore& store, const Key& key, int32_t value) {
  return store.SetInt(key.name, value);
}

template <AnyStringKey Key>
bool Set(engine::PreferenceStore& store, const Key& key, std::string_view value) {
  return store.SetString(key.name, value);
}

template <typename Key>
requires AnyStringKey<Key> || AnyIntKey<Key>
bool Has(const engine::PreferenceStore& store, const Key& key) { return store.HasKey(key.name); }

template <typename Key>
requires AnyStringKey<Key> || WritableIntKey<Key>
bool Delete(engine::PreferenceStore& store, const Key& key) { return store.DeleteKey(key.name); }

// An item is owned when its ownership key holds the key's own name ("BoardBuought4" under the
// key BoardBuought4); absent or anything else is not owned. Marks are never removed.
bool IsOwned(const engine::PreferenceStore& store, std::string_view ownershipKey);
bool MarkOwned(engine::PreferenceStore& store, std::string_view ownershipKey);

}  // namespace record
