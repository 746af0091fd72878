// The entry fees and payouts of the three kinds of match.
#include "record/Prizes.h"

#include <fmt/format.h>

#include <algorithm>

#include "record/NumberFormat.h"

namespace record {

std::optional<StakeLevel> ByPrize(std::span<const StakeLevel> levels, int prize) {
  for (const StakeLevel& level : levels)
    if (level.prize == prize) return level;
  return std::nullopt;
}

std::optional<StakeLevel> ByFee(std::span<const StakeLevel> levels, int fee) {
  // Compares with half the prize, so a fee of 250 finds the 500 city.
  for (const StakeLevel& level : levels)
    if (level.fee() == fee) return level;
  return std::nullopt;
}

int64_t OnlinePrize(int64_t fee) { return 2 * fee; }

Payout OnlineWinPayout(int64_t fee) {
  // A fee of -100 pays no coins, but the gem, the spin and the win are still given.
  const int64_t paid = std::max<int64_t>(fee, 0);
  return {.coins = OnlinePrize(paid), .totalCoins = paid, .gems = 1, .spins = 1, .wins = 1};
}

Payout ComputerWinPayout(int64_t gamesWonBefore) {
  // Adds one to count the win being paid: with 2 wins before, this is the third and earns a spin;
  // with 3 before, it does not.
  const bool spinEarned = (gamesWonBefore + 1) % kComputerWinsPerSpin == 0;
  return {.coins = kComputerWinPrize,
          .totalCoins = kComputerWinTowardTotal,
          .spins = spinEarned ? 1 : 0,
          .wins = 1};
}

std::string BannerPrizeText(int fee) {
  // Leaves out the last city, so a fee of 250 reads "500" from its label while 25000000 finds no
  // level and reads "50,000,000".
  const std::span<const StakeLevel> labelled = std::span(kCities).first(kCities.size() - 1);
  if (const auto level = ByFee(labelled, fee)) return std::string(level->prizeLabel);
  return WithThousands(OnlinePrize(fee));
}

std::string ComputerMatchTerms() {
  return fmt::format("Entry Fee: {}   Prize: {}", WithThousands(kComputerMatchFee),
                     WithThousands(kComputerWinPrize));
}

}  // namespace record
