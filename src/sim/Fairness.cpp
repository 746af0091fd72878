// Counting the faces of bot matches over worker threads, and judging them.
#include "sim/Fairness.h"

#include <algorithm>
#include <atomic>
#include <numeric>
#include <thread>
#include <vector>

#include "match/rules/MatchDie.h"
#include "match/rules/Pcg32.h"
#include "sim/SeatStrategies.h"

namespace sim {

namespace {

// Plays bot matches on worker threads, each match with its own die, and turns the counted faces
// into chi-square verdicts. TallyThrows deals match numbers to the workers, and PlayCounted puts a
// counting source between the die and the match. Each worker writes to its own tally, so no counts
// are shared while threads run. The tallies are merged after the threads have joined, and Judge
// and Unfair then work on the totals.
constexpr int kSix = 6;

class MatchDieSource : public rules::ThrowSource {
 public:
  explicit MatchDieSource(uint64_t seed) : die_(seed) {}
  int Throw(int) override { return die_.Throw(); }

 private:
  rules::MatchDie die_;
};

// Passes the die's faces on to the match and counts each by the seat that threw it.
class CountingSource : public rules::ThrowSource {
 public:
  CountingSource(rules::ThrowSource& die, FairnessTally& tally) : die_(die), tally_(tally) {}
  int Throw(int seat) override {
    const int face = die_.Throw(seat);
    tally_.seats[seat - 1].Add(face);
    tally_.all.Add(face);
    return face;
  }

 private:
  rules::ThrowSource& die_;
  FairnessTally& tally_;
};

void PlayCounted(const SimOptions& options, const DieFactory& dice, uint64_t match,
                 FairnessTally& tally) {
  const std::unique_ptr<rules::ThrowSource> die = dice(match);
  CountingSource counting(*die, tally);
  const rules::BotMatchRecord record =
      rules::PlayBotMatch(options.match, options.seed, match, &counting);
  // Without this, sixes ending one match would join those opening the next match this worker
  // takes, and the longest run would depend on how the threads shared the matches.
  for (FaceTally& seat : tally.seats) seat.EndMatch();
  tally.all.EndMatch();
  ++tally.matches;
  // Match numbers only rise within a worker, so the first broken match it keeps is its lowest;
  // Merge then picks the lowest across workers.
  if (!record.broken.empty() && !tally.firstBroken)
    tally.firstBroken = BrokenMatch{static_cast<int>(match), record.brokenMove, record.broken};
}

}  // namespace

void FaceTally::Add(int face) {
  if (face < 1 || face > kSix) return;
  ++faces[face - 1];
  // The throws 6, 6, 2, 6 take the current run through 1, 2, 0, 1 and leave the longest at 2.
  currentSixes = face == kSix ? currentSixes + 1 : 0;
  longestSixes = std::max(longestSixes, currentSixes);
}

void FaceTally::Merge(const FaceTally& other) {
  for (size_t face = 0; face < faces.size(); ++face) faces[face] += other.faces[face];
  longestSixes = std::max(longestSixes, other.longestSixes);
}

int64_t FaceTally::Throws() const {
  return std::accumulate(faces.begin(), faces.end(), int64_t{0});
}

void FairnessTally::Merge(const FairnessTally& other) {
  matches += other.matches;
  for (size_t seat = 0; seat < seats.size(); ++seat) seats[seat].Merge(other.seats[seat]);
  all.Merge(other.all);
  if (other.firstBroken && (!firstBroken || other.firstBroken->match < firstBroken->match))
    firstBroken = other.firstBroken;
}

uint64_t FairnessDieSeed(uint64_t seed, uint64_t match) {
  rules::Pcg32 seeds(seed, match);
  // The first draw is the upper half of the seed. Drawing it in a statement of its own fixes the
  // order, which two calls in one expression would leave open.
  const uint64_t high = seeds.Next();
  return high << 32 | seeds.Next();
}

DieFactory MatchDice(uint64_t seed) {
  return [seed](uint64_t match) -> std::unique_ptr<rules::ThrowSource> {
    return std::make_unique<MatchDieSource>(FairnessDieSeed(seed, match));
  };
}

// Each worker counts into its own tally; the tallies add up the same in any order.
FairnessTally TallyThrows(const SimOptions& options, const DieFactory& dice) {
  const int matches = std::max(options.matches, 0);
  // Eight threads for three matches become three workers. The inner max keeps the upper bound at 1
  // when there are no matches, as clamp needs bounds in order.
  const int count = std::clamp(options.threads, 1, std::max(matches, 1));
  std::vector<FairnessTally> tallies(static_cast<size_t>(count));
  std::atomic<int> next{0};
  {
    // The block's end joins the threads, so every tally is finished before the merge reads it.
    std::vector<std::jthread> workers;
    for (FairnessTally& tally : tallies)
      workers.emplace_back([&] {
        for (int match; (match = next.fetch_add(1, std::memory_order_relaxed)) < matches;)
          PlayCounted(options, dice, static_cast<uint64_t>(match), tally);
      });
  }
  FairnessTally total;
  for (const FairnessTally& tally : tallies) total.Merge(tally);
  return total;
}

FaceVerdict Judge(const FaceTally& tally) {
  FaceVerdict verdict;
  verdict.statistic = ChiSquareStatistic(tally.faces);
  verdict.pValue = ChiSquarePValue(verdict.statistic);
  verdict.unfair = verdict.pValue < kUnfairPValue;
  return verdict;
}

bool Unfair(const FairnessTally& tally, int players) {
  if (Judge(tally.all).unfair) return true;
  const std::vector<int> seats = SeatsInPlay(players);
  return std::any_of(seats.begin(), seats.end(),
                     [&](int seat) { return Judge(tally.seats[seat - 1]).unfair; });
}

}  // namespace sim
