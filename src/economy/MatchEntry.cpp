// The computer match's entry fee.
#include "economy/MatchEntry.h"

#include "record/Counters.h"
#include "record/PrefKeys.h"
#include "record/Prizes.h"
#include "record/Wallet.h"

namespace economy {

bool StakeComputerMatch(engine::PreferenceStore& store) {
  record::Wallet wallet(store);
  if (wallet.Balance(record::Currency::kCoins) < record::kComputerMatchFee) return false;
  bool staked = false;
  const bool written = store.Transaction([&] {
    // Raise runs only after Spend succeeds, so a refused payment counts no game. The caller gets
    // true only when this flag and the transaction's own result both hold.
    staked = wallet.Spend(record::Currency::kCoins, record::kComputerMatchFee) &&
             record::Raise(store, record::kGamesPlayed);
  });
  return written && staked;
}

}  // namespace economy
