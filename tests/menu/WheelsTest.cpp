// The spin wheel and the fortune wheel: draws that follow the weights, a result written whole
// when the wheel starts and shown when it stops, and the refusals.
#include <fmt/format.h>
#include <gtest/gtest.h>

#include <cmath>
#include <vector>

#include "engine/Engine.h"
#include "menu/FortuneWheelManager.h"
#include "menu/MenuHarness.h"
#include "menu/SpinWheelManager.h"
#include "menu/WeightedDraw.h"
#include "platform/Vibration.h"
#include "record/NumberFormat.h"
#include "support/LogCapture.h"

namespace {

// Pearson's statistic of `counts` against the shares the weights give.
double ChiSquare(const std::vector<int>& weights, const std::vector<int>& counts, int draws) {
  // The weights need not add up to 100, so each share is taken against their sum.
  double total = 0;
  for (const int weight : weights) total += weight;
  double statistic = 0;
  for (size_t slice = 0; slice < weights.size(); ++slice) {
    // A slice of no weight has an expected count of zero and would divide by it. Draws that land
    // on such a slice are therefore not seen here; the test below looks for them.
    if (weights[slice] == 0) continue;
    // With weights 1, 0 and 2 and 300 draws, 100 and 200 are expected. Counts of 90 and 210 then
    // give 100 / 100 + 100 / 200 = 1.5.
    const double expected = draws * weights[slice] / total;
    statistic += std::pow(counts[slice] - expected, 2) / expected;
  }
  return statistic;
}

TEST(WeightedDrawTest, ASliceOfNoWeightIsNeverDrawnAndAWheelWithoutWeightRefuses) {
  // A fixed seed makes the draws the same on every run.
  engine::Random random(7);
  const std::vector<int> weights{1, 0, 2};
  for (int draw = 0; draw < 2000; ++draw) EXPECT_NE(menu::DrawWeighted(weights, random), 1u);
  // No slices at all, only zeros and a negative weight are refused, the last even though its sum
  // of 4 is positive.
  for (const std::vector<int>& refused : std::vector<std::vector<int>>{{}, {0, 0, 0}, {2, -1, 3}})
    EXPECT_FALSE(menu::DrawWeighted(refused, random).has_value()) << refused.size();
}

// Both wheels write coins, total and spins at the start of a turn, so these tests read the stored
// figures right after the tap and the labels only after the stop.
class WheelsTest : public testsupport::MenuHarness {
 protected:
  static constexpr int kDraws = 100000;
  // Beyond these the statistic has a chance below 0.1 % (7 and 15 degrees of freedom).
  static constexpr double kBound7 = 24.32;
  // The degrees of freedom are one less than the number of slices, so 15 belongs to sixteen equal
  // sectors.
  static constexpr double kBound15 = 37.70;
  // Long enough for either wheel to stop.
  static constexpr double kWholeTurn = 20;

  SpinWheelManager& Spin() {
    return *game_->engine().scenes.FindObjectOfType<SpinWheelManager>(true);
  }
  FortuneWheelManager& Fortune() {
    return *game_->engine().scenes.FindObjectOfType<FortuneWheelManager>(true);
  }
  // A missing entry reads as one spin.
  int Spins() { return Prefs().GetInt("SpinnerTurns", 1); }
  int Total() { return Prefs().GetInt("TotalCoins", 0); }
  // A failed assertion only leaves this helper, and the calling test carries on.
  void SetSpins(int spins) {
    ASSERT_TRUE(record::Wallet(Prefs()).Set(record::Currency::kSpins, spins));
  }
};

TEST_F(WheelsTest, EachWheelDrawsByItsWeights) {
  BootMenu();
  std::vector<int> weights;
  for (const auto& item : Spin().items) weights.push_back(item.chance);
  std::vector<int> counts(weights.size());
  // The checked access throws on a slice outside the wheel instead of writing past the counts.
  for (int draw = 0; draw < kDraws; ++draw) ++counts.at(*Spin().DrawSlice());
  EXPECT_LT(ChiSquare(weights, counts, kDraws), kBound7);

  const std::vector<int> equal(FortuneWheelManager::kSectorCount, 1);
  std::vector<int> sectors(equal.size());
  for (int draw = 0; draw < kDraws; ++draw) ++sectors.at(FortuneWheelManager::DrawSector());
  EXPECT_LT(ChiSquare(equal, sectors, kDraws), kBound15);
}

TEST_F(WheelsTest, TheFortuneWheelPaysByItsStopAngle) {
  // The remainder keeps the sign of the angle: -1822.5 becomes -22.5, -2025 becomes -225, and
  // -2160 is a whole number of turns and becomes zero.
  EXPECT_EQ(FortuneWheelManager::PrizeFor(std::fmod(-1822.5f, 360.0f)), 20000);
  EXPECT_EQ(FortuneWheelManager::PrizeFor(std::fmod(-2025.0f, 360.0f)), 800);
  EXPECT_EQ(FortuneWheelManager::PrizeFor(std::fmod(-2160.0f, 360.0f)), 1000);
  EXPECT_EQ(SpinWheelManager::PrizeAt(3), 12000);
  // An index past the last slice pays nothing.
  EXPECT_EQ(SpinWheelManager::PrizeAt(20), 0);
}

TEST_F(WheelsTest, ASpinIsPaidWhenItStartsAndShownWhenItStops) {
  BootMenu();
  SetSpins(2);
  Tap("SpinButton");
  Advance(1);
  EXPECT_EQ(Text("SpinWheelPanel/SpinLeft"), "Spin Left: 2");
  EXPECT_EQ(Text("SpinWheelPanel/CoinCount"), "5,000");
  Tap("SpinStartButton");
  // The slice is drawn at the tap, so the prize is already known here and the stored figures must
  // include it at once.
  const int prize = SpinWheelManager::PrizeAt(Spin().selectedItem);
  ASSERT_GT(prize, 0);
  EXPECT_EQ(Coins(), 5000 + prize);
  EXPECT_EQ(Total(), 5000 + prize);
  EXPECT_EQ(Spins(), 1);
  Advance(1);
  EXPECT_TRUE(Spin().isSpinning);
  EXPECT_EQ(Text("Header/CoinsText"), "5,000") << "nothing gives the result away";
  EXPECT_EQ(Text("SpinWheelPanel/SpinLeft"), "Spin Left: 2");
  Tap("SpinStartButton");
  EXPECT_EQ(Spins(), 1) << "a press during a turn is ignored";
  Advance(kWholeTurn);
  EXPECT_FALSE(Spin().isSpinning || Spin().isSpinningFianl);
  // The wheel stops at the middle of the drawn slice, hence the added half. With slices of 45
  // degrees, slice 3 would stop at -45 * 3.5 = -157.5.
  const float stop = -Spin().itemDegree * (0.5f + static_cast<float>(Spin().selectedItem));
  EXPECT_NEAR(Spin().rotationSpin, stop, Spin().spinSpeed / 30)
      << "the drawn slice under the pointer";
  EXPECT_EQ(Text("Header/CoinsText"), record::WithThousands(5000 + prize));
  // The header groups thousands, while this counter shows plain digits.
  EXPECT_EQ(Text("SpinWheelPanel/CoinCount"), std::to_string(5000 + prize));
  EXPECT_EQ(Text("SpinWheelPanel/SpinLeft"), "Spin Left: 1");
}

TEST_F(WheelsTest, WithoutASpinEachWheelRefusesAndTakesNothing) {
  BootMenu();
  SetSpins(0);
  const int pulses = platform::Vibration::Get().pulses();
  Tap("SpinButton");
  Advance(1);
  Tap("SpinStartButton");
  EXPECT_FALSE(Spin().isSpinning);
  EXPECT_EQ(Text("NativeToast"), "Win a Game to Get Spin");
  EXPECT_EQ(Coins(), 5000);
  EXPECT_GT(platform::Vibration::Get().pulses(), pulses);
  // The turn is started directly on the fortune wheel, whose panel is not open here.
  Fortune().TurnWheel();
  EXPECT_FALSE(Fortune()._isStarted);
  EXPECT_EQ(Coins(), 5000);
}

TEST_F(WheelsTest, TheFortuneWheelRefusesWhenCoinsAreShort) {
  BootMenu();
  // 200 coins are below the 300 a turn costs, and with three spins at hand only the coins can be
  // the reason for the refusal.
  SetCoins(200);
  SetSpins(3);
  Tap("FortuneButton");
  Advance(1);
  const int pulses = platform::Vibration::Get().pulses();
  Tap("TurnButton");
  EXPECT_FALSE(Fortune()._isStarted);
  EXPECT_EQ(Coins(), 200);
  EXPECT_EQ(Spins(), 3);
  EXPECT_EQ(Total(), 5000);
  EXPECT_GT(platform::Vibration::Get().pulses(), pulses);
  EXPECT_EQ(Text("Toast"), "Not Enough Coins. Buy From Shop");
}

TEST_F(WheelsTest, AFortuneTurnTakesItsCostAndPrizeTogetherAndShowsThemAtTheStop) {
  BootMenu();
  SetSpins(2);
  Tap("FortuneButton");
  Advance(1);
  Tap("TurnButton");
  ASSERT_TRUE(Fortune()._isStarted);
  const int prize = FortuneWheelManager::PrizeFor(std::fmod(Fortune()._finalAngle, 360.0f));
  // The cost lowers the coins but not the lifetime total. A prize of 800 would give 5500 coins and
  // a total of 5800.
  EXPECT_EQ(Coins(), 5000 - 300 + prize);
  EXPECT_EQ(Total(), 5000 + prize);
  EXPECT_EQ(Spins(), 1);
  Tap("TurnButton");
  EXPECT_EQ(Spins(), 1) << "a press during a turn is ignored";
  Advance(2);
  EXPECT_EQ(Text("Header/CoinsText"), "5,000");
  EXPECT_EQ(Text("FortuneWheelPanel/CoinCount"), "5000");
  // By 4.2 seconds after the tap the wheel has stopped.
  Advance(2.2);
  EXPECT_FALSE(Fortune()._isStarted);
  // The stop angle, folded into one turn, becomes the start of the next turn.
  EXPECT_EQ(Fortune()._startAngle, std::fmod(Fortune()._finalAngle, 360.0f));
  // The label announces the prize alone, without the cost taken off.
  EXPECT_EQ(Text("FortuneWheelPanel/CoinsDeltaText"), fmt::format("+{}", prize));
  // The coin counter is given another second to reach its final figure.
  Advance(1);
  EXPECT_EQ(Text("FortuneWheelPanel/CoinCount"), std::to_string(5000 - 300 + prize));
  EXPECT_EQ(Text("Header/CoinsText"), record::WithThousands(5000 - 300 + prize));
}

// Leaving the scene, or closing the panel, mid-turn keeps what the start wrote, once.
TEST_F(WheelsTest, ATurnInterruptedMidwayPaysExactlyOnce) {
  BootMenu();
  SetSpins(2);
  Tap("SpinButton");
  Advance(1);
  Tap("SpinStartButton");
  const int spinPrize = SpinWheelManager::PrizeAt(Spin().selectedItem);
  Advance(2);
  // Reloading the scene discards the turning wheel, so the prize can only come from what the tap
  // wrote. The long wait shows that nothing is paid again.
  game_->engine().scenes.LoadScene("Launcher");
  Advance(kWholeTurn);
  CloseStartUpPrompts();
  EXPECT_EQ(Coins(), 5000 + spinPrize);
  EXPECT_EQ(Spins(), 1);
  EXPECT_EQ(Text("Header/CoinsText"), record::WithThousands(5000 + spinPrize));

  Tap("FortuneButton");
  Advance(1);
  Tap("TurnButton");
  const int fortunePrize = FortuneWheelManager::PrizeFor(std::fmod(Fortune()._finalAngle, 360.0f));
  Advance(1);
  // This time the panel closes while the scene stays, and the turn must still end and show the
  // right coins.
  Tap("FortuneWheelPanel/CloseButton");
  Advance(kWholeTurn);
  // Both prizes count once and only the fortune turn has a cost in coins. Each wheel used one of
  // the two spins.
  const int coins = 5000 + spinPrize - 300 + fortunePrize;
  EXPECT_EQ(Coins(), coins);
  EXPECT_EQ(Spins(), 0);
  EXPECT_FALSE(Fortune()._isStarted);
  EXPECT_EQ(Text("Header/CoinsText"), record::WithThousands(coins));
}

}  // namespace
