// The die draws every face equally often: a chi-square test strong enough to catch one face
// off by a single percentage point.
#include <gtest/gtest.h>

#include <array>
#include <functional>

#include "engine/Random.h"

namespace {

constexpr int kThrows = 200000;
// Chi-square with 5 degrees of freedom exceeds this with probability 0.001.
constexpr double kCritical = 20.52;

double ChiSquare(const std::function<int()>& die) {
  std::array<int, 6> counts{};
  for (int i = 0; i < kThrows; ++i) ++counts[die() - 1];
  const double expected = kThrows / 6.0;
  double chi = 0;
  for (const int count : counts) chi += (count - expected) * (count - expected) / expected;
  return chi;
}

TEST(DieTest, EveryFaceIsEquallyLikely) {
  engine::Random random(20261223);
  EXPECT_LT(ChiSquare([&] { return random.Range(1, 6); }), kCritical);
}

// The same test on a die with face 6 one point too likely must fail, or it proves nothing.
TEST(DieTest, TheTestCatchesAFaceOffByOnePoint) {
  engine::Random random(20261223);
  const auto biased = [&] {
    if (random.Value01() < 0.012) return 6;
    return random.Range(1, 6);
  };
  EXPECT_GT(ChiSquare(biased), kCritical);
}

}  // namespace
