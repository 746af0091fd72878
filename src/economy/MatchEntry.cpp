// The computer match's entry fee.
#include "economy/MatchEntry.h"

#include <limits>

#include "record/PrefKeys.h"
#include "record/Prizes.h"
#include "record/Wallet.h"

namespace economy {

bool StakeComputerMatch(engine::PreferenceStore& store) {
  record::Wallet wallet(store);
  if (wallet.Balance(record::Currency::kCoins) < record::kComputerMatchFee) return false;
  const int32_t played = record::Get(store, record::kGamesPlayed);
  bool staked = false;
  const bool written = store.Transaction([&] {
    staked = wallet.Spend(record::Currency::kCoins, record::kComputerMatchFee) &&
             record::Set(store, record::kGamesPlayed,
                         played < std::numeric_limits<int32_t>::max() ? played + 1 : played);
  });
  return written && staked;
}

}  // namespace economy
