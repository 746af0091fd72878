// The turn cycle on the rule state.
#include "match/rules/TurnCycle.h"

namespace rules {

// Moves a match between two phases: an accepted throw stores the face and waits for a move, and
// passing the turn picks the next seat and waits for a throw again.
bool CanThrow(const MatchState& state, int seat) {
  return state.winner == 0 && state.phase == Phase::kAwaitThrow && seat == state.PlayerTurnNum;
}

bool Throw(MatchState& state, int seat, int value) {
  if (!CanThrow(state, seat) || value < 1 || value > 6) return false;
  state.steps = value;
  state.phase = Phase::kAwaitMove;
  return true;
}

void PassTurn(MatchState& state) {
  state.PlayerTurnNum = MatchState::NextSeat(state.TotalPlayers, state.PlayerTurnNum);
  state.phase = Phase::kAwaitThrow;
}

void ClearSixCounts(MatchState& state) {
  state.MytempSixes = 0;
  state.OthertempSixes = 0;
}

}  // namespace rules
