// Playing a run of bot matches over worker threads, and reducing their records in match order.
#pragma once

#include <array>
#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "match/rules/BotMatch.h"
#include "sim/SimOptions.h"

namespace sim {

struct BrokenMatch {
  int match = 0;
  int move = 0;
  std::string what;

  bool operator==(const BrokenMatch&) const = default;
};

struct SimSummary {
  int64_t matches = 0;
  int64_t throws = 0;
  std::array<int64_t, rules::kSeats> winsBySeat{};  // seat n at n-1
  uint64_t signature = 0;                           // every match's signature folded in match order
  // The wrapping sum over matches of a mix of match number and signature: unlike the fold, it
  // adds up over slices, so a merged run reproduces it exactly.
  uint64_t sumSignature = 0;
  std::optional<BrokenMatch> firstBroken;  // the lowest-numbered match that broke

  bool operator==(const SimSummary&) const = default;
};

struct SimResult {
  SimSummary summary;
  double seconds = 0;  // wall clock of the playing phase alone
  // Combined from slices: the ordered fold of the whole run cannot be rebuilt from them.
  bool merged = false;
};

// The record of match first + i at index i, for the matches of the options' slice. Threads take
// matches as they come free, and every record depends only on (seed, m), so the vector is the
// same for any thread count.
std::vector<rules::BotMatchRecord> PlayMatches(const SimOptions& options);

// `firstMatch` is the number of the match at index 0.
SimSummary Reduce(const std::vector<rules::BotMatchRecord>& records, int firstMatch = 0);

// One match's share of the sum signature.
uint64_t SumSignatureTerm(int match, uint64_t signature);

// Plays, times the playing and reduces.
SimResult RunSim(const SimOptions& options);

}  // namespace sim
