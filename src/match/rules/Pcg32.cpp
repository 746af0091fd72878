// The match's random generator: seeding and unbiased whole-number ranges.
#include "match/rules/Pcg32.h"

#include <utility>

namespace rules {

void Pcg32::Seed(uint64_t seed, uint64_t stream) {
  state_ = 0;
  increment_ = (stream << 1u) | 1u;
  Next();
  state_ += seed;
  Next();
}

int Pcg32::Range(int min, int max) {
  if (min > max) std::swap(min, max);
  if (min == max) return min;
  const uint64_t span = static_cast<uint64_t>(int64_t{max} - int64_t{min}) + 1;
  if (span > UINT32_MAX) return static_cast<int>(int64_t{min} + Next());
  // Multiply-and-reject keeps every value of the span equally likely (no modulo bias).
  const auto bound = static_cast<uint32_t>(span);
  uint64_t product = uint64_t{Next()} * bound;
  if (static_cast<uint32_t>(product) < bound) {
    const uint32_t threshold = static_cast<uint32_t>(-bound) % bound;
    while (static_cast<uint32_t>(product) < threshold) product = uint64_t{Next()} * bound;
  }
  return static_cast<int>(int64_t{min} + static_cast<int64_t>(product >> 32u));
}

}  // namespace rules
