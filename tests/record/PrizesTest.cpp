// The prize rules: what each win pays, the city table and the captions built from them.
#include <gtest/gtest.h>

#include "record/Prizes.h"

namespace {

// The braces in the table fill a Payout in the order coins, totalCoins, gems, spins, wins.
struct PayoutCase {
  const char* outcome;
  record::Payout paid;
  record::Payout expected;
};

TEST(PrizesTest, EachWinPaysItsTable) {
  // The computer payout takes the number of wins before this one, so 2 means the third win and 5
  // the sixth, and those two earn a spin. Online, the coins are twice the fee and the lifetime
  // total grows by the fee alone: a fee of 2500 pays 5000 and adds 2500. With no fee or a negative
  // one the coins are zero, but the gem, the spin and the win still count.
  const PayoutCase cases[] = {
      {"computer, first win", record::ComputerWinPayout(0), {1000, 500, 0, 0, 1}},
      {"computer, second win", record::ComputerWinPayout(1), {1000, 500, 0, 0, 1}},
      {"computer, third win earns a spin", record::ComputerWinPayout(2), {1000, 500, 0, 1, 1}},
      {"computer, fourth win", record::ComputerWinPayout(3), {1000, 500, 0, 0, 1}},
      {"computer, sixth win earns a spin", record::ComputerWinPayout(5), {1000, 500, 0, 1, 1}},
      {"online, cheapest city", record::OnlineWinPayout(250), {500, 250, 1, 1, 1}},
      {"online, fee 2,500", record::OnlineWinPayout(2500), {5000, 2500, 1, 1, 1}},
      {"online, dearest city", record::OnlineWinPayout(25000000), {50000000, 25000000, 1, 1, 1}},
      {"online, no fee", record::OnlineWinPayout(0), {0, 0, 1, 1, 1}},
      {"online, a negative fee pays as none", record::OnlineWinPayout(-40), {0, 0, 1, 1, 1}},
  };
  for (const PayoutCase& c : cases) {
    SCOPED_TRACE(c.outcome);
    EXPECT_EQ(c.paid.coins, c.expected.coins);
    EXPECT_EQ(c.paid.totalCoins, c.expected.totalCoins);
    EXPECT_EQ(c.paid.gems, c.expected.gems);
    EXPECT_EQ(c.paid.spins, c.expected.spins);
    EXPECT_EQ(c.paid.wins, c.expected.wins);
  }
}

TEST(PrizesTest, EveryCityCostsHalfItsPrizeAndIsFoundByEither) {
  // Starting from zero also requires the first prize to be positive. Strictly rising prizes rule
  // out duplicates, so a lookup by prize has one answer.
  int previous = 0;
  for (const record::StakeLevel& city : record::kCities) {
    EXPECT_GT(city.prize, previous) << "cheapest first";
    previous = city.prize;
    EXPECT_EQ(2 * city.fee(), city.prize);
    EXPECT_EQ(record::ByFee(record::kCities, city.fee())->prize, city.prize);
    EXPECT_EQ(record::ByPrize(record::kCities, city.prize)->fee(), city.fee());
  }
  // Lookups want an exact match: 750 is not rounded to a nearby prize, and a fee of 0 finds no
  // city.
  EXPECT_EQ(record::ByPrize(record::kCities, 750), std::nullopt);
  EXPECT_EQ(record::ByFee(record::kCities, 0), std::nullopt);
}

TEST(PrizesTest, TheBannerShortensEveryCityButTheDearest) {
  // The argument is the fee and the text is twice that: 500 gives 1K and 5000000 gives 10M. The
  // dearest city is written out in full.
  const std::pair<int, const char*> cases[] = {
      {250, "500"}, {500, "1K"}, {5000000, "10M"}, {25000000, "50,000,000"}, {300, "600"}, {0, "0"},
  };
  for (const auto& [fee, text] : cases) EXPECT_EQ(record::BannerPrizeText(fee), text) << fee;
}

TEST(PrizesTest, TheComputerMatchStatesItsTerms) {
  // The prize is the same 1,000 coins that ComputerWinPayout pays in the table above.
  EXPECT_EQ(record::ComputerMatchTerms(), "Entry Fee: 500   Prize: 1,000");
}

}  // namespace
