// The turn cycle on the rule state: who may throw, the throw itself and the turn pass.
#pragma once

#include "match/rules/MatchState.h"

namespace rules {

// A throw is taken only from the seat to act, with no throw unresolved and no turn pass pending,
// so a die enabled again after a move cannot throw a second time for the same turn; and none
// once a seat has won.
bool CanThrow(const MatchState& state, int seat);

// Records a throw of `value` (1..6) for `seat`. Refused (false, nothing changed) when the seat may
// not throw or the value is no die face.
bool Throw(MatchState& state, int seat, int value);

// Hands the turn to the next seat in play; the new seat may throw.
void PassTurn(MatchState& state);

// Both six counts back to 0, as when a turn timer runs out.
void ClearSixCounts(MatchState& state);

}  // namespace rules
