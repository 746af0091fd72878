// Playing one pawn with the current throw: leaving the yard, the walk, capture, arrival and win.
// Inline, so that a bot loop drops the parts of the result it never reads.
#pragma once

#include "match/rules/MatchState.h"
#include "match/rules/TurnCycle.h"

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

inline constexpr uint32_t kEveryByte = 0x01010101u;

// Pawn n from the top bit of byte n.
constexpr SeatBits ByteFlags(uint32_t bytes) {
  const uint32_t tops = bytes >> 7 & kEveryByte;
  // Gathers the four byte flags into bits 21..24 without any two products overlapping.
  return (tops * 0x00204081u) >> 21 & kWholeSeat;
}

// The bytes that are zero, as the top bit of each, for bytes below 0x80: adding 0x7f sets the top
// bit of every other byte and carries into none.
constexpr uint32_t ZeroBytes(uint32_t bytes) {
  return ~(bytes + 0x7f * kEveryByte) & 0x80 * kEveryByte;
}

// The seat's pawns whose destination with `steps` would lie past their end square. Counts are
// at most 56 and a throw at most 6, so each count plus 71 sets the top bit of its own byte exactly
// when it passes 56, and no byte carries into the next.
inline SeatBits BlockedPawns(uint32_t counts, int steps) {
  constexpr uint32_t kPastEnd = 0x80 - (kEndIndex + 1);
  return ByteFlags(counts + (kPastEnd + static_cast<uint32_t>(steps)) * kEveryByte);
}
inline SeatBits BlockedPawns(const MatchState& state, int seat, int steps) {
  return BlockedPawns(state.SeatCounts(seat), steps);
}

// The seat to act with the current throw as the offer, the priority and the move read it. Nothing
// they do changes it before a pawn moves, so a loop that plays a throw works it out once.
struct SeatTurn {
  int seat = 1;
  int shift = 0;  // SeatShift(seat)
  int steps = 0;
  SeatBits inYard = 0;
  uint32_t counts = 0;   // SeatCounts(seat), read once for all the questions asked of them
  SeatBits blocked = 0;  // BlockedPawns with `steps`

  static SeatTurn Of(const MatchState& state, int seat) {
    const int shift = SeatShift(seat);
    const uint32_t counts = state.SeatCounts(seat);
    return {seat,        shift,
            state.steps, ((state.ishomeBits >> shift) & kWholeSeat),
            counts,      BlockedPawns(counts, state.steps)};
  }
  int PawnIndex(int pawn) const { return shift + pawn; }
  SeatBits Own(PawnBits bits) const { return (bits >> shift) & kWholeSeat; }
  PawnBits Pawns(SeatBits pawns) const {
    return static_cast<PawnBits>((pawns & kWholeSeat) << shift);
  }
};

// The seat's pawns that can be played: the seat is to act, a throw is waiting for a move, the
// pawn's highlight marker is shown and either it leaves its yard on a six or, on the board, it
// may move and its destination is on its path.
inline SeatBits PlayablePawns(const MatchState& state, const SeatTurn& turn) {
  if (state.phase != Phase::kAwaitMove || turn.seat != state.PlayerTurnNum || turn.steps < 1)
    return 0;
  const SeatBits leaving = turn.steps == 6 ? turn.inYard : 0;
  const SeatBits walking = ~turn.inYard & turn.Own(state.canmoveBits) & ~turn.blocked;
  return turn.Own(state.highlightedBits) & (leaving | walking) & kWholeSeat;
}
inline SeatBits PlayablePawns(const MatchState& state, int seat) {
  return PlayablePawns(state, SeatTurn::Of(state, seat));
}

inline bool CanMakePawnMove(const MatchState& state, int pawnIndexNum) {
  if (pawnIndexNum < 0 || pawnIndexNum >= kPawns) return false;
  return (PlayablePawns(state, SeatOf(pawnIndexNum)) >> PawnOf(pawnIndexNum) & 1) != 0;
}

// Hides the highlight markers of all sixteen pawns.
inline void UnHightlight(MatchState& state) { state.highlightedBits = 0; }

// Case A walks a pawn on the board, case B brings one out of its yard on a six.
namespace detail {

// The lone pawn on an unsafe square, if it is not of `seat`; -1 when there is none to capture.
// Whether the square is safe is asked of its path index, which needs no table; the three
// questions are asked together, so that only the rare capture takes a branch.
inline int CapturablePawn(const MatchState& state, int seat, int index, int square) {
  const PawnBits onSquare = state.occupants[square];
  const bool safe = Board::ProtectedIndex(index);
  const bool lone = state.pawnsOnIt[square] == 1;
  const bool foe = (onSquare & SeatMask(seat)) == 0;
  if (safe || !lone || !foe) return -1;
  return std::countr_zero(unsigned{onSquare});
}

template <Bookkeeping kKeep>
inline void SendToYard(MatchState& state, int square, int victim, MoveResult& result) {
  state.Leave(square, victim);
  state.ishomeBits |= BitOf(victim);
  if constexpr (kKeep == Bookkeeping::kScreen)
    state.canmoveBits &= static_cast<PawnBits>(~BitOf(victim));
  result.victim = victim;
  result.victimSteps = state.TotalStepsCount[victim];
  ClearSixCounts(state);
}

inline MoveResult Begin(const SeatTurn& turn, int pawn, MoveKind kind) {
  MoveResult result;
  result.moved = true;
  result.kind = kind;
  result.seat = turn.seat;
  result.pawn = pawn;
  result.steps = turn.steps;
  return result;
}

template <Bookkeeping kKeep>
inline void Finish(MatchState& state, bool passTurn) {
  if constexpr (kKeep == Bookkeeping::kScreen) UnHightlight(state);
  state.steps = 0;
  state.phase = passTurn ? Phase::kTurnPassPending : Phase::kAwaitThrow;
}

template <Bookkeeping kKeep>
inline MoveResult WalkOnBoard(MatchState& state, const SeatTurn& turn, int pawn) {
  const int pawnIndexNum = turn.PawnIndex(pawn);
  MoveResult result = Begin(turn, pawn, MoveKind::kWalked);
  result.fromIndex = state.TotalStepsCount[pawnIndexNum];
  result.toIndex = result.fromIndex + result.steps;
  result.sixTurnStart = result.steps == 6;
  result.square = Board::Square(result.seat, result.toIndex);
  result.pawnsAlready = state.PawnsOn(result.square);
  state.TotalStepsCount[pawnIndexNum] = static_cast<uint8_t>(result.toIndex);

  bool justkilledOrReachedHome = false;
  // The seat's end square is the last index of its path.
  if (result.toIndex == kEndIndex) {
    result.arrived = true;
    state.winnerBits |= BitOf(pawnIndexNum);
    justkilledOrReachedHome = true;
  }
  if (const int victim = CapturablePawn(state, result.seat, result.toIndex, result.square);
      victim >= 0) {
    SendToYard<kKeep>(state, result.square, victim, result);
    justkilledOrReachedHome = true;
  }
  result.passTurn = result.steps != 6 && !justkilledOrReachedHome;

  state.Arrive<kKeep>(result.square, pawnIndexNum);
  state.Leave(Board::Square(result.seat, result.fromIndex), pawnIndexNum);
  Finish<kKeep>(state, result.passTurn);

  result.won = result.arrived && state.PawnsOn(result.square) == kPawnsPerSeat;
  if (result.won) state.winner = result.seat;
  return result;
}

template <Bookkeeping kKeep>
inline MoveResult LeaveYard(MatchState& state, const SeatTurn& turn, int pawn) {
  const int pawnIndexNum = turn.PawnIndex(pawn);
  MoveResult result = Begin(turn, pawn, MoveKind::kLeftYard);
  result.square = Board::Square(result.seat, 0);
  result.pawnsAlready = state.PawnsOn(result.square);
  state.Arrive<kKeep>(result.square, pawnIndexNum);
  state.ishomeBits &= static_cast<PawnBits>(~BitOf(pawnIndexNum));
  if constexpr (kKeep == Bookkeeping::kScreen) state.canmoveBits |= BitOf(pawnIndexNum);
  state.TotalStepsCount[pawnIndexNum] = 0;
  Finish<kKeep>(state, false);
  return result;
}

}  // namespace detail

// Plays pawn `pawn` (0..3) of the turn's seat, which must be one of its PlayablePawns: for a
// caller that has just chosen it among them, and so need not ask again.
template <Bookkeeping kKeep = Bookkeeping::kScreen>
inline MoveResult MakePlayableMove(MatchState& state, const SeatTurn& turn, int pawn) {
  return (turn.inYard >> pawn & 1) != 0 ? detail::LeaveYard<kKeep>(state, turn, pawn)
                                        : detail::WalkOnBoard<kKeep>(state, turn, pawn);
}

// Plays pawn `pawn` (0..3) of the turn's seat; one that may not move changes nothing and returns
// moved == false.
inline MoveResult MakePawnMove(MatchState& state, const SeatTurn& turn, int pawn) {
  if ((PlayablePawns(state, turn) >> pawn & 1) == 0) return {};
  return MakePlayableMove(state, turn, pawn);
}
// Plays the pawn; a pawn that may not move changes nothing and returns moved == false.
inline MoveResult MakePawnMove(MatchState& state, int pawnIndexNum) {
  if (pawnIndexNum < 0 || pawnIndexNum >= kPawns) return {};
  return MakePawnMove(state, SeatTurn::Of(state, SeatOf(pawnIndexNum)), PawnOf(pawnIndexNum));
}

}  // namespace rules
