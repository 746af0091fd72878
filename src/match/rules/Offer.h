// The offer after every throw: which pawns of the seat to act may be played, the six count, the
// automatic move of a lone pawn and the turn pass when nothing can move.
#pragma once

#include <optional>

#include "match/rules/MatchState.h"
#include "match/rules/PawnMove.h"

namespace rules {

enum class OfferOutcome : uint8_t {
  kChoose,     // highlighted pawns wait for the seat's choice
  kAutoMoved,  // the one pawn out of the yard was played by itself
  kPassTurn,   // nothing can move; the turn passes
  kForfeit,    // a third six in a row: no move, the turn passes
};

struct OfferResult {
  OfferOutcome outcome = OfferOutcome::kChoose;
  MoveResult move;  // the automatic move, when outcome is kAutoMoved
  // The offer went through to its end: the computer seat decides now, auto-play a moment later.
  // Offers that end early (a forfeit, nothing to move) hand over nothing.
  bool handOver = false;
};

// The offer step for the seat in PlayerTurnNum with the throw in `steps`. Call it once per throw.
OfferResult HightlightPawn(MatchState& state);

// The refresh: a blocked pawn of the seat loses its marker and may not move, any other may move.
// Seats outside 1..4 change nothing.
void offpawnifcantmove(MatchState& state, int val);

}  // namespace rules
