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
  return state.pawns[pawnIndexNum].TotalStepsCount + state.steps;
}

// A pawn can be played: it belongs to the seat to act, a throw is waiting for a move, its
// highlight marker is shown and either it leaves its yard on a six or, on the board, it may move
// and its destination is on its path.
inline bool CanMakePawnMove(const MatchState& state, int pawnIndexNum) {
  if (pawnIndexNum < 0 || pawnIndexNum >= kPawns) return false;
  if (state.phase != Phase::kAwaitMove || SeatOf(pawnIndexNum) != state.PlayerTurnNum) return false;
  const PawnRecord& pawn = state.pawns[pawnIndexNum];
  if (!pawn.highlighted || state.steps < 1) return false;
  if (pawn.ishome) return state.steps == 6;
  return pawn.canmove && ReturnPathIndex(state, pawnIndexNum) <= kEndIndex;
}
// Plays the pawn; a pawn that may not move changes nothing and returns moved == false.
MoveResult MakePawnMove(MatchState& state, int pawnIndexNum);
// Hides the highlight markers of all sixteen pawns.
void UnHightlight(MatchState& state);

}  // namespace rules
