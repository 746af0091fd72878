// The computer's move priority, shared by the computer seat, the simulated opponent and auto-play.
#pragma once

#include "match/rules/MatchState.h"

namespace rules {

inline constexpr int kNoPawn = -1;

// The pawn (0..3 within `seat`) that the priority list plays with the current throw: the first
// candidate, rule by rule and in the rule's pawn order, that the pawn move would accept; kNoPawn
// when no candidate can move.
int ChoosePawnByPriority(const MatchState& state, int seat);

}  // namespace rules
