// The match's random generator: seeding.
#include "match/rules/Pcg32.h"

namespace rules {

void Pcg32::Seed(uint64_t seed, uint64_t stream) {
  state_ = 0;
  increment_ = (stream << 1u) | 1u;
  Next();
  state_ += seed;
  Next();
}

}  // namespace rules
