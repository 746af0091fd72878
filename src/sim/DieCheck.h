// What the simulator prints instead of playing: the throws a match die's seed gives (--verify),
// and the fairness report of the match die over bot matches (--fairness).
#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "sim/Fairness.h"
#include "sim/SimOptions.h"

namespace sim {

// The first `count` faces a match die seeded with `seed` throws, in order.
std::vector<int> DieThrows(uint64_t seed, int count);

// The seed, its fingerprint and the die's first `options.throws` faces, as text or JSON.
std::string FormatVerify(const SimOptions& options);

// Per seat in play and over all throws: each face's count, the chi-square statistic, its p-value
// and the longest run of sixes, with the verdict; as text or JSON.
std::string FormatFairness(const SimOptions& options, const FairnessTally& tally);

}  // namespace sim
