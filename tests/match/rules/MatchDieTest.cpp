// The match die: its fingerprints and its first throws are fixed for a seed, since players check
// a finished match's throws against them with `pawnvale-sim --verify`.
#include <gtest/gtest.h>

#include <vector>

#include "match/rules/MatchDie.h"
#include "support/NamedCase.h"

namespace {

struct FingerprintCase : testsupport::NamedCase {
  uint64_t seed;
  const char* fingerprint;
};

class SeedFingerprintTest : public testing::TestWithParam<FingerprintCase> {};

// SHA-256 over the 8 seed bytes, least significant first, cut to 12 hex digits.
TEST_P(SeedFingerprintTest, IsTheDigestOfTheSeedBytes) {
  EXPECT_EQ(rules::SeedFingerprint(GetParam().seed), GetParam().fingerprint);
}

INSTANTIATE_TEST_SUITE_P(
    Seeds, SeedFingerprintTest,
    testing::Values(FingerprintCase{{"seed zero"}, 0, "af5570f5a181"},
                    FingerprintCase{{"seed one"}, 1, "7c9fa136d441"},
                    FingerprintCase{{"a date"}, 20261224, "a1cbe3af8dfe"},
                    FingerprintCase{{"the largest seed"}, 18446744073709551615ULL, "12a3ae445661"}),
    testsupport::CaseName());

std::vector<int> Throws(rules::MatchDie& die, int count) {
  std::vector<int> faces;
  for (int index = 0; index < count; ++index) faces.push_back(die.Throw());
  return faces;
}

TEST(MatchDieTest, ASeedAlwaysGivesTheSameThrows) {
  rules::MatchDie die(1);
  EXPECT_EQ(Throws(die, 20),
            (std::vector<int>{6, 5, 6, 4, 2, 5, 1, 4, 2, 1, 3, 4, 2, 4, 6, 6, 1, 5, 1, 1}));
}

TEST(MatchDieTest, SeedingAgainStartsTheSequenceOver) {
  rules::MatchDie die(99);
  const std::vector<int> first = Throws(die, 30);
  die.Seed(100);
  EXPECT_NE(Throws(die, 30), first);
  die.Seed(99);
  EXPECT_EQ(Throws(die, 30), first);
}

}  // namespace
