// The fairness report's core with dice injected: the match die passes, a rigged die fails, runs
// of sixes are counted per seat and overall, and the thread count changes nothing.
#include <gtest/gtest.h>

#include <memory>
#include <vector>

#include "match/rules/Pcg32.h"
#include "sim/Fairness.h"

namespace sim {
namespace {

SimOptions Matches(int matches, int players, int threads = 1) {
  SimOptions options;
  options.matches = matches;
  options.match.players = players;
  options.threads = threads;
  options.fairness = true;
  return options;
}

// Fair faces, except that one throw in `rigEvery` shows a six whatever the generator says.
class RiggedDie : public rules::ThrowSource {
 public:
  RiggedDie(uint64_t match, int rigEvery) : random_(match), rigEvery_(rigEvery) {}
  int Throw(int) override { return ++thrown_ % rigEvery_ == 0 ? 6 : random_.Range(1, 6); }

 private:
  rules::Pcg32 random_;
  int rigEvery_;
  int thrown_ = 0;
};

DieFactory Rigged(int rigEvery) {
  return [rigEvery](uint64_t match) { return std::make_unique<RiggedDie>(match, rigEvery); };
}

// Repeats a fixed list of faces.
class CyclingDie : public rules::ThrowSource {
 public:
  explicit CyclingDie(std::vector<int> faces) : faces_(std::move(faces)) {}
  int Throw(int) override { return faces_[next_++ % faces_.size()]; }

 private:
  std::vector<int> faces_;
  size_t next_ = 0;
};

TEST(FairnessTest, TheMatchDiePasses) {
  const SimOptions options = Matches(300, 4);
  const FairnessTally tally = TallyThrows(options, MatchDice(7));
  EXPECT_EQ(tally.matches, 300);
  EXPECT_FALSE(tally.firstBroken);
  EXPECT_FALSE(Unfair(tally, 4));
  EXPECT_GT(Judge(tally.all).pValue, kUnfairPValue);
}

TEST(FairnessTest, ADieThatAddsSixesFails) {
  // Every twentieth throw a six: the six comes up about 20.8% of the time instead of 16.7%.
  const SimOptions options = Matches(300, 4);
  const FairnessTally tally = TallyThrows(options, Rigged(20));
  EXPECT_TRUE(Unfair(tally, 4));
  EXPECT_LT(Judge(tally.all).pValue, kUnfairPValue);
  EXPECT_GT(tally.all.faces[5], tally.all.faces[0]);
}

TEST(FairnessTest, SeatsAddUpToAllThrows) {
  const FairnessTally tally = TallyThrows(Matches(40, 3), MatchDice(3));
  FaceCounts summed{};
  for (const int seat : {1, 2, 3})
    for (size_t face = 0; face < summed.size(); ++face)
      summed[face] += tally.seats[seat - 1].faces[face];
  EXPECT_EQ(summed, tally.all.faces);
  EXPECT_EQ(tally.seats[3].Throws(), 0);
  EXPECT_GT(tally.all.Throws(), 40 * 50);
}

TEST(FairnessTest, LongestRunsOfSixesCountWithinEachMatch) {
  // Two sixes and the same seat throws again, so each seat's and the match's longest run is two.
  const DieFactory cycling = [](uint64_t) {
    return std::make_unique<CyclingDie>(std::vector<int>{6, 6, 1, 2, 3, 4, 5, 3, 2});
  };
  const FairnessTally tally = TallyThrows(Matches(5, 2), cycling);
  ASSERT_FALSE(tally.firstBroken) << tally.firstBroken->what;
  EXPECT_EQ(tally.all.longestSixes, 2);
  EXPECT_EQ(tally.seats[0].longestSixes, 2);
  EXPECT_EQ(tally.seats[2].longestSixes, 2);
}

TEST(FairnessTest, RunsOfSixesDoNotCrossMatches) {
  FaceTally tally;
  for (const int face : {1, 6, 6}) tally.Add(face);
  tally.EndMatch();
  for (const int face : {6, 6, 2}) tally.Add(face);
  EXPECT_EQ(tally.longestSixes, 2);
  FaceTally other;
  for (const int face : {6, 6, 6}) other.Add(face);
  tally.Merge(other);
  EXPECT_EQ(tally.longestSixes, 3);
  EXPECT_EQ(tally.Throws(), 9);
}

TEST(FairnessTest, TheThreadCountChangesNothing) {
  const FairnessTally alone = TallyThrows(Matches(60, 4, 1), MatchDice(11));
  const FairnessTally shared = TallyThrows(Matches(60, 4, 5), MatchDice(11));
  EXPECT_EQ(shared.all.faces, alone.all.faces);
  EXPECT_EQ(shared.all.longestSixes, alone.all.longestSixes);
  for (size_t seat = 0; seat < alone.seats.size(); ++seat)
    EXPECT_EQ(shared.seats[seat].faces, alone.seats[seat].faces);
}

}  // namespace
}  // namespace sim
