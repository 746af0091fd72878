// The match's random generator: PCG32 (XSH RR), small, fast and seedable, passed in wherever dice
// roll.
#pragma once

#include <cstdint>
#include <utility>

namespace rules {

class Pcg32 {
 public:
  explicit Pcg32(uint64_t seed = 0x853c49e6748fea9bULL, uint64_t stream = 0xda3e39cb94b95bdbULL) {
    Seed(seed, stream);
  }
  // The same seed and stream always give the same sequence; different streams are independent.
  void Seed(uint64_t seed, uint64_t stream = 0xda3e39cb94b95bdbULL);

  uint32_t Next() {
    const uint64_t old = state_;
    state_ = old * kMultiplier + increment_;
    const auto xorShifted = static_cast<uint32_t>(((old >> 18u) ^ old) >> 27u);
    const auto rotation = static_cast<uint32_t>(old >> 59u);
    return (xorShifted >> rotation) | (xorShifted << ((32u - rotation) & 31u));
  }

  // Whole numbers from min to max, both included, every one equally likely. An empty range
  // (min == max) yields min without drawing; reversed bounds are read in order.
  int Range(int min, int max) {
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

  // Two generators are equal when they will give the same sequence from here on.
  bool operator==(const Pcg32&) const = default;

 private:
  static constexpr uint64_t kMultiplier = 6364136223846793005ULL;
  uint64_t state_ = 0;
  uint64_t increment_ = 1;
};

}  // namespace rules
