/*
 * Lays the weights end to end on a whole-number range and finds the slice that a uniform draw
 * falls into.
 */
#include "menu/WeightedDraw.h"

#include <algorithm>
#include <cstdint>
#include <random>

namespace menu {

std::optional<size_t> DrawWeighted(std::span<const int> weights, engine::Random& random) {
  if (std::any_of(weights.begin(), weights.end(), [](int weight) { return weight < 0; }))
    return std::nullopt;
  // Summed in 64 bits, because a few large int weights could overflow an int.
  int64_t total = 0;
  for (const int weight : weights) total += weight;
  if (total == 0) return std::nullopt;
  const int64_t drawn = std::uniform_int_distribution<int64_t>(0, total - 1)(random.Generator());
  int64_t runningTotal = 0;
  for (size_t slice = 0; slice < weights.size(); ++slice) {
    runningTotal += weights[slice];
    // Weights 2, 0, 3 total 5: draws 0 and 1 pick index 0, draws 2 to 4 pick index 2.
    if (drawn < runningTotal) return slice;
  }
  return std::nullopt;  // unreachable: the last running total is the total
}

}  // namespace menu
