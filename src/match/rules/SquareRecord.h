// Who stands on one board square, read out of the match state: the count and the pawn numbers in
// arrival order.
#pragma once

#include <array>
#include <cstdint>

#include "match/rules/Board.h"

namespace rules {

// A pawn's `PawnIndexNum` (0..15) from its seat (1..4) and its number within the seat (0..3).
constexpr int PawnIndexNum(int seat, int pawn) { return (seat - 1) * kPawnsPerSeat + pawn; }
constexpr int SeatOf(int pawnIndexNum) { return pawnIndexNum / kPawnsPerSeat + 1; }
constexpr int PawnOf(int pawnIndexNum) { return pawnIndexNum % kPawnsPerSeat; }

struct SquareRecord {
  int8_t pawnsOnIt = 0;
  // `PawnIndexNum` of each pawn on the square, in arrival order; entries past pawnsOnIt are unused.
  std::array<int8_t, kPawns> PawnIndexes{};

  // A colour is a seat: the colour list of a square is its pawn list read through SeatOf, so it
  // holds exactly the colours of the pawns standing there, in the same order.
  int PawnColor(int slot) const { return SeatOf(PawnIndexes[slot]); }

  bool HoldsColour(int seat) const {
    for (int slot = 0; slot < pawnsOnIt; ++slot)
      if (PawnColor(slot) == seat) return true;
    return false;
  }

  bool Holds(int pawnIndexNum) const {
    for (int slot = 0; slot < pawnsOnIt; ++slot)
      if (PawnIndexes[slot] == pawnIndexNum) return true;
    return false;
  }

  bool operator==(const SquareRecord&) const = default;
};

}  // namespace rules
