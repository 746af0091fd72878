// The turn cycle on the rule state: who may throw, the throw itself and the turn pass. Inline,
// as every throw of a bot match runs through it.
#pragma once

#include "match/rules/MatchState.h"

namespace rules {

// A throw is taken only from the seat to act, with no throw unresolved and no turn pass pending,
// so a die enabled again after a move cannot throw a second time for the same turn; and none
// once a seat has won.
inline bool CanThrow(const MatchState& state, int seat) {
  return state.winner == 0 && state.phase == Phase::kAwaitThrow && seat == state.PlayerTurnNum;
}

// Records a throw of `value` (1..6) for `seat`. Refused (false, nothing changed) when the seat may
// not throw or the value is no die face.
inline bool Throw(MatchState& state, int seat, int value) {
  if (!CanThrow(state, seat) || value < 1 || value > 6) return false;
  state.steps = value;
  state.phase = Phase::kAwaitMove;
  return true;
}

// Hands the turn to the next seat in play; the new seat may throw.
inline void PassTurn(MatchState& state) {
  state.PlayerTurnNum = MatchState::NextSeat(state.TotalPlayers, state.PlayerTurnNum);
  state.phase = Phase::kAwaitThrow;
}

// Both six counts back to 0, as when a turn timer runs out.
inline void ClearSixCounts(MatchState& state) {
  state.MytempSixes = 0;
  state.OthertempSixes = 0;
}

}  // namespace rules
