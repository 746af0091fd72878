// The chi-square statistic and its p-value against tail probabilities worked out in closed form
// (for odd degrees of freedom the tail is erfc plus a finite sum).
#include <gtest/gtest.h>

#include "sim/ChiSquare.h"
#include "support/NamedCase.h"

namespace sim {
namespace {

struct TailCase : testsupport::NamedCase {
  double statistic;
  int degreesOfFreedom;
  double pValue;
};

class ChiSquarePValueTest : public testing::TestWithParam<TailCase> {};

TEST_P(ChiSquarePValueTest, MatchesTheTailProbability) {
  const TailCase& c = GetParam();
  EXPECT_NEAR(ChiSquarePValue(c.statistic, c.degreesOfFreedom) / c.pValue, 1.0, 1e-9);
}

INSTANTIATE_TEST_SUITE_P(
    Tails, ChiSquarePValueTest,
    testing::Values(TailCase{{"no deviation at all"}, 0, 5, 1.0},
                    TailCase{{"small statistic by the series"}, 0.5, 5, 0.9921232932326296},
                    TailCase{{"the series near its switch"}, 4.35146, 5, 0.5000000261869118},
                    TailCase{{"the five per cent point"}, 11.0705, 5, 0.04999995542804364},
                    TailCase{{"the one per mille point"}, 20.515, 5, 0.0010000024510678574},
                    TailCase{{"past the unfair line"}, 40, 5, 1.4933679000503952e-07},
                    TailCase{{"far tail"}, 100, 5, 5.2851483609432394e-20},
                    TailCase{{"two degrees of freedom"}, 10, 2, 0.006737946999085467}),
    testsupport::CaseName());

TEST(ChiSquareTest, StatisticMeasuresTheDistanceFromEvenCounts) {
  EXPECT_EQ(ChiSquareStatistic({10, 10, 10, 10, 10, 10}), 0);
  // Expected 10 each: (20-10)^2/10 + 5 * (8-10)^2/10.
  EXPECT_DOUBLE_EQ(ChiSquareStatistic({20, 8, 8, 8, 8, 8}), 10 + 5 * 0.4);
  EXPECT_EQ(ChiSquareStatistic({0, 0, 0, 0, 0, 0}), 0);
}

}  // namespace
}  // namespace sim
