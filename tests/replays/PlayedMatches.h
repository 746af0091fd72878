// Whole matches played on the bare rules by the move priority, as tapes of the kind of match
// asked for, for tests and benchmarks of saved matches.
#pragma once

#include <cstdint>

#include "match/rules/PlayedMatch.h"

namespace testsupport {

// The tape of a finished match of `players` seats whose die is seeded with `seed`.
inline rules::MatchTape PlayedTape(int players, uint64_t seed,
                                   rules::MatchMode mode = rules::MatchMode::kLocal) {
  rules::MatchTape tape = rules::testing::PlayByPriority(players, seed).tape;
  tape.mode = mode;
  return tape;
}

}  // namespace testsupport
