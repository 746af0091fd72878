// Checked, saturating changes of the player's balances, written through the preference store.
#include "record/Wallet.h"

#include <spdlog/spdlog.h>

#include <algorithm>
#include <limits>

namespace record {
namespace {

constexpr int64_t kMax = std::numeric_limits<int32_t>::max();

struct Slot {
  std::string_view name;
  int32_t def;
};

// Indexed by Currency first, then the two counters only payouts and grants write.
enum SlotIndex { kCoinsSlot, kGemsSlot, kSpinsSlot, kTotalCoinsSlot, kGamesWonSlot, kSlotCount };
constexpr std::array<Slot, kSlotCount> kSlots{{
    {kCoins.name, kCoins.def},
    {kGems.name, kGems.def},
    {kSpinnerTurns.name, kSpinnerTurns.def},
    {kTotalCoins.name, kTotalCoins.def},
    {kGamesWon.name, kGamesWon.def},
}};

bool AnyNegative(const Payout& payout) {
  return payout.coins < 0 || payout.totalCoins < 0 || payout.gems < 0 || payout.spins < 0 ||
         payout.wins < 0;
}

constexpr int SlotOf(Currency currency) { return static_cast<int>(currency); }
static_assert(SlotOf(Currency::kCoins) == kCoinsSlot && SlotOf(Currency::kGems) == kGemsSlot &&
              SlotOf(Currency::kSpins) == kSpinsSlot);

}  // namespace

int32_t Wallet::Read(int slot) const {
  static_assert(std::tuple_size_v<decltype(warned_)> == kSlotCount);
  const int32_t value = store_.GetInt(kSlots[slot].name, kSlots[slot].def);
  if (value >= 0) return value;
  if (!warned_[slot]) {
    warned_[slot] = true;
    spdlog::warn("player record: \"{}\" holds {}; counting it as 0", kSlots[slot].name, value);
  }
  return 0;
}

bool Wallet::Put(int slot, int64_t value) {
  if (value < 0) return false;
  return store_.SetInt(kSlots[slot].name, static_cast<int32_t>(std::min(value, kMax)));
}

bool Wallet::Add(int slot, int64_t amount) {
  if (amount < 0) return false;
  if (amount == 0) return true;
  // Clamping the amount first keeps the sum far inside 64 bits.
  return Put(slot, Read(slot) + std::min(amount, kMax));
}

int32_t Wallet::Balance(Currency currency) const { return Read(SlotOf(currency)); }

int32_t Wallet::TotalCoins() const { return Read(kTotalCoinsSlot); }

bool Wallet::CreditCoins(int64_t amount, CountsTowardTotal counts) {
  if (amount < 0) return false;
  if (counts == CountsTowardTotal::kNo) return Add(kCoinsSlot, amount);
  return store_.Transaction([&] {
    Add(kCoinsSlot, amount);
    Add(kTotalCoinsSlot, amount);
  });
}

bool Wallet::CreditGems(int64_t amount) { return Add(kGemsSlot, amount); }

bool Wallet::CreditSpins(int64_t amount) { return Add(kSpinsSlot, amount); }

bool Wallet::Spend(Currency currency, int64_t amount) {
  const int slot = SlotOf(currency);
  const int32_t balance = Read(slot);
  if (amount < 0 || amount > balance) return false;
  return amount == 0 || Put(slot, balance - amount);
}

bool Wallet::Set(Currency currency, int64_t value) { return Put(SlotOf(currency), value); }

bool Wallet::SetTotalCoins(int64_t value) { return Put(kTotalCoinsSlot, value); }

bool Wallet::Pay(const Payout& payout) {
  const std::array<std::pair<int, int64_t>, 5> parts{{
      {kCoinsSlot, payout.coins},
      {kTotalCoinsSlot, payout.totalCoins},
      {kGemsSlot, payout.gems},
      {kSpinsSlot, payout.spins},
      {kGamesWonSlot, payout.wins},
  }};
  if (AnyNegative(payout)) return false;
  // A failed write dooms the transaction, so the result alone tells whether all five landed.
  return store_.Transaction([&] {
    for (const auto& [slot, amount] : parts) Add(slot, amount);
  });
}

bool Wallet::Exchange(const Cost& cost, const Payout& payout) {
  if (cost.coins < 0 || cost.spins < 0 || AnyNegative(payout)) return false;
  if (cost.coins > Read(kCoinsSlot) || cost.spins > Read(kSpinsSlot)) return false;
  // Every check is above, so inside only a failed write can refuse, and it dooms the whole.
  return store_.Transaction([&] {
    Spend(Currency::kCoins, cost.coins);
    Spend(Currency::kSpins, cost.spins);
    Pay(payout);
  });
}

}  // namespace record
