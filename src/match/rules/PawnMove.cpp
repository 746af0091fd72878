// Playing one pawn: case A walks a pawn on the board, case B brings one out of its yard on a six.
#include "match/rules/PawnMove.h"

#include "match/rules/TurnCycle.h"

namespace rules {

namespace {

bool CanCapture(const SquareRecord& square, int squareIndex, int seat) {
  return !Board::ProtectedPlace(squareIndex) && square.pawnsOnIt == 1 && !square.HoldsColour(seat);
}

void SendToYard(MatchState& state, SquareRecord& square, MoveResult& result) {
  const int victim = square.PawnIndexes[0];
  PawnRecord& record = state.pawns[victim];
  square.Leave(victim);
  record.ishome = true;
  record.canmove = false;
  result.victim = victim;
  result.victimSteps = record.TotalStepsCount;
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

void Finish(MatchState& state, bool passTurn) {
  UnHightlight(state);
  state.steps = 0;
  state.phase = passTurn ? Phase::kTurnPassPending : Phase::kAwaitThrow;
}

MoveResult WalkOnBoard(MatchState& state, int pawnIndexNum) {
  MoveResult result = Begin(state, pawnIndexNum, MoveKind::kWalked);
  PawnRecord& pawn = state.pawns[pawnIndexNum];
  result.fromIndex = pawn.TotalStepsCount;
  result.toIndex = result.fromIndex + result.steps;
  result.sixTurnStart = result.steps == 6;
  result.square = Board::Square(result.seat, result.toIndex);
  SquareRecord& destination = state.squares[result.square];
  result.pawnsAlready = destination.pawnsOnIt;
  pawn.TotalStepsCount = static_cast<int8_t>(result.toIndex);

  bool justkilledOrReachedHome = false;
  if (Board::EndPoint(result.square)) {
    result.arrived = true;
    pawn.Winner = true;
    justkilledOrReachedHome = true;
  }
  if (CanCapture(destination, result.square, result.seat)) {
    SendToYard(state, destination, result);
    justkilledOrReachedHome = true;
  }
  result.passTurn = result.steps != 6 && !justkilledOrReachedHome;

  destination.Arrive(pawnIndexNum);
  state.squares[Board::Square(result.seat, result.fromIndex)].Leave(pawnIndexNum);
  Finish(state, result.passTurn);

  result.won = result.arrived && destination.pawnsOnIt == kPawnsPerSeat;
  if (result.won) state.winner = result.seat;
  return result;
}

MoveResult LeaveYard(MatchState& state, int pawnIndexNum) {
  MoveResult result = Begin(state, pawnIndexNum, MoveKind::kLeftYard);
  result.square = Board::Square(result.seat, 0);
  SquareRecord& start = state.squares[result.square];
  result.pawnsAlready = start.pawnsOnIt;
  start.Arrive(pawnIndexNum);
  PawnRecord& pawn = state.pawns[pawnIndexNum];
  pawn.ishome = false;
  pawn.TotalStepsCount = 0;
  pawn.canmove = true;
  Finish(state, false);
  return result;
}

}  // namespace

MoveResult MakePawnMove(MatchState& state, int pawnIndexNum) {
  if (!CanMakePawnMove(state, pawnIndexNum)) return {};
  return state.pawns[pawnIndexNum].ishome ? LeaveYard(state, pawnIndexNum)
                                          : WalkOnBoard(state, pawnIndexNum);
}

void UnHightlight(MatchState& state) {
  for (PawnRecord& pawn : state.pawns) pawn.highlighted = false;
}

}  // namespace rules
