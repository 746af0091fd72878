// Builds rule positions for tests: pawns placed by seat and count with the squares kept in step.
#pragma once

#include "match/rules/MatchState.h"

namespace rules::testing {

class Positions {
 public:
  explicit Positions(int players = 4) : state_(*MatchState::New(players)) {}

  // Puts pawn `pawn` of `seat` on its path at `count` (0..56).
  Positions& OnBoard(int seat, int pawn, int count) {
    PawnRecord record = Lift(seat, pawn);
    record.ishome = false;
    record.canmove = true;
    record.TotalStepsCount = static_cast<int8_t>(count);
    record.Winner = count == kEndIndex;
    state_.SetPawn(PawnIndexNum(seat, pawn), record);
    state_.Arrive(Board::Square(seat, count), PawnIndexNum(seat, pawn));
    return *this;
  }

  // Puts the pawn back in its yard keeping `keptCount`, as a capture leaves it.
  Positions& InYard(int seat, int pawn, int keptCount = 0) {
    PawnRecord record = Lift(seat, pawn);
    record.ishome = true;
    record.canmove = false;
    record.TotalStepsCount = static_cast<int8_t>(keptCount);
    state_.SetPawn(PawnIndexNum(seat, pawn), record);
    return *this;
  }

  // Seat `seat` to act with a throw of `value` waiting for the offer.
  Positions& Thrown(int seat, int value) {
    state_.PlayerTurnNum = seat;
    state_.steps = value;
    state_.phase = Phase::kAwaitMove;
    return *this;
  }

  MatchState& state() { return state_; }

 private:
  PawnRecord Lift(int seat, int pawn) {
    const PawnRecord record = state_.Pawn(seat, pawn);
    if (!record.ishome)
      state_.Leave(Board::Square(seat, record.TotalStepsCount), PawnIndexNum(seat, pawn));
    return record;
  }

  MatchState state_;
};

// The path index of seat `seat` that lands on the square seat `other` reaches at `otherIndex`.
inline int IndexOnSameSquare(int seat, int other, int otherIndex) {
  const int square = Board::Square(other, otherIndex);
  for (int index = 0; index <= kLastRingIndex; ++index)
    if (Board::Square(seat, index) == square) return index;
  return -1;
}

}  // namespace rules::testing
