// How the simulator was asked to run, from its command line.
#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "match/rules/BotMatch.h"

namespace sim {

// More worker threads than this is a typing slip, not a machine.
inline constexpr int kMaxThreads = 1024;
// How many throws --verify prints when --throws does not say.
inline constexpr int kVerifyThrows = 60;
inline constexpr int kMaxVerifyThrows = 1000000;

// The index-th (1-based) of `count` equal slices of a run's matches.
struct Shard {
  int index = 1;
  int count = 1;

  bool operator==(const Shard&) const = default;
};

struct SimOptions {
  int matches = 1;  // all matches of the run, sliced or not
  uint64_t seed = 0;
  int threads = 1;
  bool json = false;
  rules::BotMatchOptions match;    // players, strategy per seat, board checks
  std::optional<Shard> shard;      // play only this slice of the matches
  std::vector<std::string> merge;  // instead of playing, combine these slices' JSON results
  std::optional<uint64_t> verify;  // instead of playing, print the throws of this die seed
  int throws = kVerifyThrows;      // how many throws --verify prints
  bool fairness = false;           // count every face of the matches and judge the die
};

// The matches [first, first + count) that a slice of a run plays; the whole run without a shard.
struct MatchRange {
  int first = 0;
  int count = 0;
};
MatchRange SliceOf(int matches, const std::optional<Shard>& shard);

struct ParsedSimCommandLine {
  std::optional<SimOptions> options;  // empty: exit with `exitCode` after printing `message`
  int exitCode = 0;
  std::string message;
};

// Any mistake on the command line exits 2 with a message naming it; --help exits 0.
ParsedSimCommandLine ParseSimCommandLine(int argc, const char* const* argv);

}  // namespace sim
