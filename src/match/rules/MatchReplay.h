// Rebuilding a match from its tape: every throw goes through the rules as the live match played
// it (the throw, the offer with its automatic move, the tape's move, the turn pass), with the die
// drawn exactly as often as the live die was drawn, so the result is the match as it stood.
#pragma once

#include <cstddef>
#include <limits>
#include <string>
#include <vector>

#include "match/rules/MatchDie.h"
#include "match/rules/MatchState.h"
#include "match/rules/MatchTape.h"
#include "match/rules/PlayedThrow.h"

namespace rules {

struct ReplayedMatch {
  // After the replayed throws, settled: a turn pass the rules called for has been made, so the
  // phase is kAwaitThrow, kAwaitMove (the offer is made and waits for the choice) or kOver.
  MatchState state;
  // Seeded with the tape's seed and advanced once per drawn throw, as the live die was.
  MatchDie die;
  // The throws replayed; a last throw whose automatic move the tape missed (the match stopped
  // between the throw and its offer) has the moved pawn filled in.
  std::vector<PlayedThrow> history;
  // Empty when every asked-for throw replayed. Otherwise why the throw after `history` was
  // refused; state, die and history are then the match as it stood before it.
  std::string error;

  bool ok() const { return error.empty(); }
  int throws() const { return static_cast<int>(history.size()); }
};

inline constexpr size_t kWholeTape = std::numeric_limits<size_t>::max();

// Replays the tape's first `throws` throws (all of them by default). Refused, with the reason:
// seats that are not in play, a throw by a seat not to act or after the match was won, a drawn
// face other than the die gives, a pawn that cannot move, a move where the rules made or allowed
// none, a throw that waits for a move when it is not the tape's last, more throws than the tape
// has.
ReplayedMatch ReplayTape(const MatchTape& tape, size_t throws = kWholeTape);

}  // namespace rules
