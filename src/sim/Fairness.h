// The fairness report's core: bot matches thrown with a die per match, every face counted by
// seat and over all throws, with the longest run of sixes, and the chi-square verdict.
#pragma once

#include <array>
#include <cstdint>
#include <functional>
#include <memory>
#include <optional>

#include "match/rules/BotMatch.h"
#include "sim/ChiSquare.h"
#include "sim/SimOptions.h"
#include "sim/SimRun.h"

namespace sim {

// A die whose p-value falls below this is plainly off.
inline constexpr double kUnfairPValue = 1e-6;

// The faces of one seat, or of all seats; runs of sixes never cross from one match to the next.
struct FaceTally {
  FaceCounts faces{};
  int longestSixes = 0;
  int currentSixes = 0;  // the run of the match being played

  void Add(int face);
  void EndMatch() { currentSixes = 0; }
  // Adds another tally of other matches: counts add up, the longest run is the longer.
  void Merge(const FaceTally& other);
  int64_t Throws() const;
};

struct FairnessTally {
  int64_t matches = 0;
  std::array<FaceTally, rules::kSeats> seats{};  // seat n at n-1
  FaceTally all;
  std::optional<BrokenMatch> firstBroken;  // the lowest-numbered match that broke

  void Merge(const FairnessTally& other);
};

// Makes the die of match `match`, called from the worker threads; the report takes any, so a
// test can hand it a rigged one.
using DieFactory = std::function<std::unique_ptr<rules::ThrowSource>(uint64_t match)>;

// The game's own die for every match: match m of seed s throws a rules::MatchDie seeded with
// FairnessDieSeed(s, m).
DieFactory MatchDice(uint64_t seed);
uint64_t FairnessDieSeed(uint64_t seed, uint64_t match);

// Plays the options' matches over their threads; the tally is the same for any thread count.
FairnessTally TallyThrows(const SimOptions& options, const DieFactory& dice);

struct FaceVerdict {
  double statistic = 0;
  double pValue = 1;
  bool unfair = false;
};
FaceVerdict Judge(const FaceTally& tally);

// Some seat, or all throws together, is plainly off.
bool Unfair(const FairnessTally& tally, int players);

}  // namespace sim
