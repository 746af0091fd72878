// Consistency checks of the rule state, for the simulator's --check and the rule tests.
#pragma once

#include <string>

#include "match/rules/MatchState.h"
#include "match/rules/PawnMove.h"

namespace rules {

// Every pawn is in its yard on no square, or on the square of its path index and no other; the
// squares list exactly the pawns on the board. Empty when all holds, else what broke.
std::string CheckBoard(const MatchState& state);

// A move's effect on the yards: a capture sent exactly one opposing pawn home and nothing else
// changed yard; a move without capture sent nobody home. Empty when it holds.
std::string CheckMoveYards(const MatchState& before, const MatchState& after,
                           const MoveResult& move);

}  // namespace rules
