// The die of one match: a PCG32 of its own, seeded once before the first throw, drawing every
// face as a whole number from 1 to 6. The game, the simulator's --verify and its fairness report
// all throw through this class, so the faces they show are the same for the same seed.
#pragma once

#include <cstdint>
#include <string>

#include "match/rules/Pcg32.h"

namespace rules {

class MatchDie {
 public:
  explicit MatchDie(uint64_t seed = 0) { Seed(seed); }
  void Seed(uint64_t seed) { generator_.Seed(seed); }
  int Throw() { return generator_.Range(1, 6); }
  friend bool operator==(const MatchDie&, const MatchDie&) = default;

 private:
  Pcg32 generator_;
};

// How many hex digits of the seed's digest the match shows.
inline constexpr int kFingerprintDigits = 12;

// The first 12 hex digits of SHA-256 over the seed's 8 bytes, least significant byte first.
// Shown before the first throw, it commits the match to its seed without telling it.
std::string SeedFingerprint(uint64_t seed);

}  // namespace rules
