// What a prize adds to the record, and what a wheel turn takes, changed in one go by the wallet.
#pragma once

#include <cstdint>

namespace record {

// totalCoins is separate from coins because a prize does not add its whole coin amount to the
// lifetime total (a win against the computer pays 1,000 coins and counts 500).
struct Payout {
  int64_t coins = 0;
  int64_t totalCoins = 0;
  int64_t gems = 0;
  int64_t spins = 0;
  int64_t wins = 0;  // added to "GamesWon"
};

// What a turn of a prize wheel takes before its prize is added.
struct Cost {
  int64_t coins = 0;
  int64_t spins = 0;
};

}  // namespace record
