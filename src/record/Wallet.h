// The one door for coins, gems and spins: credits saturate, spends never overdraw, and a payout
// lands whole or not at all.
#pragma once

#include <array>
#include <cstdint>

#include "engine/PreferenceStore.h"
#include "record/Payout.h"
#include "record/PrefKeys.h"

namespace record {

enum class Currency { kCoins, kGems, kSpins };

// Whether a coin credit also raises "TotalCoins", the lifetime coins won. Wheel prizes and the
// free-coins video do; the login gift and daily rewards do not. Every coin credit says which.
enum class CountsTowardTotal { kNo, kYes };

// Arithmetic is in 64 bits and saturates at INT32_MAX. Amounts must be zero or more: a negative
// one is refused. Every operation returns false and changes nothing when refused or when the
// store could not write it.
//
// A stored balance below zero (a damaged record) counts as 0: it cannot be spent from, a credit
// starts from 0, and the first such read of each balance logs one warning per wallet. Keep one
// wallet beside the store rather than one per call, so the warning stays single.
class Wallet {
 public:
  explicit Wallet(engine::PreferenceStore& store) : store_(store) {}

  // Never negative.
  int32_t Balance(Currency currency) const;
  int32_t TotalCoins() const;

  bool CreditCoins(int64_t amount, CountsTowardTotal counts);
  bool CreditGems(int64_t amount);
  bool CreditSpins(int64_t amount);
  // Refused when amount exceeds the balance.
  bool Spend(Currency currency, int64_t amount);
  // For grants and restores that state a balance outright; negative values are refused.
  bool Set(Currency currency, int64_t value);
  bool SetTotalCoins(int64_t value);

  // One store transaction for all five writes.
  bool Pay(const Payout& payout);
  // Takes cost and adds payout in one store transaction: refused whole, with nothing written,
  // when the cost exceeds a balance or any amount is negative.
  bool Exchange(const Cost& cost, const Payout& payout);

 private:
  // slot indexes the balances the wallet writes, "GamesWon" included (see Wallet.cpp).
  int32_t Read(int slot) const;
  bool Add(int slot, int64_t amount);
  bool Put(int slot, int64_t value);

  engine::PreferenceStore& store_;
  mutable std::array<bool, 5> warned_{};  // per slot: a negative stored value was reported
};

}  // namespace record
