// Playing one pawn: case A walks a pawn on the board, case B brings one out of its yard on a six.
#include "match/rules/PawnMove.h"

#include "match/rules/TurnCycle.h"

namespace rules {

namespace {

// The lone pawn on an unsafe square, if it is not of `seat`; -1 when there is none to capture.
int CapturablePawn(const MatchState& state, int square, int seat) {
  const PawnBits onSquare = state.occupants[square];
  if (Board::ProtectedPlace(square) || state.pawnsOnIt[square] != 1 ||
      (onSquare & SeatMask(seat)) != 0)
    return -1;
  // With exactly one pawn on the square the mask holds a single bit, so its position is that
  // pawn's index.
  return std::countr_zero(unsigned{onSquare});
}

// The victim's count is left as it was, so victimSteps can report it and it stays with the pawn
// until LeaveYard resets it.
void SendToYard(MatchState& state, int square, int victim, MoveResult& result) {
  state.Leave(square, victim);
  state.ishomeBits |= BitOf(victim);
  state.canmoveBits &= static_cast<PawnBits>(~BitOf(victim));
  result.victim = victim;
  result.victimSteps = state.TotalStepsCount[victim];
  ClearSixCounts(state);
}

MoveResult Begin(const MatchState& state, int pawnIndexNum, MoveKind kind) {
  MoveResult result;
  result.moved = true;
  result.kind = kind;
  result.seat = SeatOf(pawnIndexNum);
  result.pawn = PawnOf(pawnIndexNum);
  result.steps = state.steps;
  return result;
}

// With no steps left and the phase changed, PlayablePawns returns nothing, so the same throw
// cannot move a second pawn.
void Finish(MatchState& state, bool passTurn) {
  UnHightlight(state);
  state.steps = 0;
  state.phase = passTurn ? Phase::kTurnPassPending : Phase::kAwaitThrow;
}

MoveResult WalkOnBoard(MatchState& state, int pawnIndexNum) {
  MoveResult result = Begin(state, pawnIndexNum, MoveKind::kWalked);
  result.fromIndex = state.TotalStepsCount[pawnIndexNum];
  result.toIndex = result.fromIndex + result.steps;
  result.sixTurnStart = result.steps == 6;
  result.square = Board::Square(result.seat, result.toIndex);
  result.pawnsAlready = state.PawnsOn(result.square);
  // The cast loses nothing: a pawn whose destination passes index 56 is blocked and never gets
  // here.
  state.TotalStepsCount[pawnIndexNum] = static_cast<uint8_t>(result.toIndex);

  bool justkilledOrReachedHome = false;
  if (Board::EndPoint(result.square)) {
    result.arrived = true;
    state.winnerBits |= BitOf(pawnIndexNum);
    justkilledOrReachedHome = true;
  }
  // The capture comes before Arrive, since the mover would raise the square's count from 1 to 2
  // and hide the lone victim.
  if (const int victim = CapturablePawn(state, result.square, result.seat); victim >= 0) {
    SendToYard(state, result.square, victim, result);
    justkilledOrReachedHome = true;
  }
  // A 3 onto an empty, ordinary square passes the turn; a six, a capture or an arrival keeps it.
  result.passTurn = result.steps != 6 && !justkilledOrReachedHome;

  state.Arrive(result.square, pawnIndexNum);
  // The old square comes from fromIndex because the pawn's count already holds the destination.
  state.Leave(Board::Square(result.seat, result.fromIndex), pawnIndexNum);
  Finish(state, result.passTurn);

  // Counted after Arrive, so three pawns already home plus this one make the four.
  result.won = result.arrived && state.PawnsOn(result.square) == kPawnsPerSeat;
  if (result.won) state.winner = result.seat;
  return result;
}

// Nothing is captured here: another seat's pawn on the start square stays, and the seat throws
// again.
MoveResult LeaveYard(MatchState& state, int pawnIndexNum) {
  MoveResult result = Begin(state, pawnIndexNum, MoveKind::kLeftYard);
  result.square = Board::Square(result.seat, 0);
  result.pawnsAlready = state.PawnsOn(result.square);
  state.Arrive(result.square, pawnIndexNum);
  state.ishomeBits &= static_cast<PawnBits>(~BitOf(pawnIndexNum));
  state.canmoveBits |= BitOf(pawnIndexNum);
  state.TotalStepsCount[pawnIndexNum] = 0;
  Finish(state, false);
  return result;
}

}  // namespace

MoveResult MakePawnMove(MatchState& state, int pawnIndexNum) {
  if (!CanMakePawnMove(state, pawnIndexNum)) return {};
  // A yard pawn passes the check only on a six, so LeaveYard need not test the throw.
  return (state.ishomeBits & BitOf(pawnIndexNum)) != 0 ? LeaveYard(state, pawnIndexNum)
                                                       : WalkOnBoard(state, pawnIndexNum);
}

void UnHightlight(MatchState& state) { state.highlightedBits = 0; }

}  // namespace rules
