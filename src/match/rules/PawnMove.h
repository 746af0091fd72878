// Playing one pawn with the current throw: leaving the yard, the walk, capture, arrival and win.
#pragma once

#include "match/rules/MatchState.h"

namespace rules {

enum class MoveKind : uint8_t { kLeftYard, kWalked };

// What one move did, in the order the scene shows it.
struct MoveResult {
  bool moved = false;
  MoveKind kind = MoveKind::kWalked;
  int seat = 0;
  int pawn = 0;  // 0..3 within the seat
  int steps = 0;
  int fromIndex = 0;  // path indexes; a pawn leaving the yard goes to index 0
  int toIndex = 0;
  int square = 0;        // the destination square
  int pawnsAlready = 0;  // pawns on the destination before this one arrived or captured
  bool sixTurnStart =
      false;              // a six on the board: the seat throws again, announced before the walk
  bool arrived = false;   // reached its end square
  int victim = -1;        // PawnIndexNum of the captured pawn, or -1
  int victimSteps = 0;    // the count the victim keeps in its yard
  bool passTurn = false;  // the turn passes once the move is shown
  bool won = false;       // the seat now has four pawns on its end square

  bool captured() const { return victim >= 0; }
};

// The destination index for the current throw: the pawn's count plus `steps`.
inline int ReturnPathIndex(const MatchState& state, int pawnIndexNum) {
  return state.TotalStepsCount[pawnIndexNum] + state.steps;
}

// The seat's pawns whose destination with `steps` would lie past their end square. Counts are
// at most 56 and a throw at most 6, so each count plus 71 sets the top bit of its own byte exactly
// when it passes 56, and no byte carries into the next.
inline SeatBits BlockedPawns(const MatchState& state, int seat, int steps) {
  const uint32_t counts = state.SeatCounts(seat);
  constexpr uint32_t kEveryByte = 0x01010101u;
  constexpr uint32_t kPastEnd = 0x80 - (kEndIndex + 1);
  const uint32_t tops =
      ((counts + (kPastEnd + static_cast<uint32_t>(steps)) * kEveryByte) >> 7) & kEveryByte;
  // Gathers the four byte flags into bits 21..24 without any two products overlapping.
  return (tops * 0x00204081u) >> 21 & kWholeSeat;
}

// The seat's pawns that can be played: the seat is to act, a throw is waiting for a move, the
// pawn's highlight marker is shown and either it leaves its yard on a six or, on the board, it
// may move and its destination is on its path.
inline SeatBits PlayablePawns(const MatchState& state, int seat) {
  const int steps = state.steps;
  if (state.phase != Phase::kAwaitMove || seat != state.PlayerTurnNum || steps < 1) return 0;
  const SeatBits inYard = OfSeat(state.ishomeBits, seat);
  const SeatBits leaving = steps == 6 ? inYard : 0;
  const SeatBits walking =
      ~inYard & OfSeat(state.canmoveBits, seat) & ~BlockedPawns(state, seat, steps);
  return OfSeat(state.highlightedBits, seat) & (leaving | walking) & kWholeSeat;
}

inline bool CanMakePawnMove(const MatchState& state, int pawnIndexNum) {
  if (pawnIndexNum < 0 || pawnIndexNum >= kPawns) return false;
  return (PlayablePawns(state, SeatOf(pawnIndexNum)) >> PawnOf(pawnIndexNum) & 1) != 0;
}
// Plays the pawn; a pawn that may not move changes nothing and returns moved == false.
MoveResult MakePawnMove(MatchState& state, int pawnIndexNum);
// Hides the highlight markers of all sixteen pawns.
void UnHightlight(MatchState& state);

}  // namespace rules
