// The match's random generator: PCG32 (XSH RR), small, fast and seedable, passed in wherever dice
// roll.
#pragma once

#include <cstdint>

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
  int Range(int min, int max);

 private:
  static constexpr uint64_t kMultiplier = 6364136223846793005ULL;
  uint64_t state_ = 0;
  uint64_t increment_ = 1;
};

}  // namespace rules
