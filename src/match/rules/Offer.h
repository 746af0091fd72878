// The offer after every throw: which pawns of the seat to act may be played, the six count, the
// automatic move of a lone pawn and the turn pass when nothing can move. One pass on the seat's
// bits works out which pawns wait in the yard and which are blocked, and every marker and
// `canmove` of the seat is written at once.
#pragma once

#include "match/rules/MatchState.h"
#include "match/rules/PawnMove.h"

namespace rules {

enum class OfferOutcome : uint8_t {
  kChoose,     // highlighted pawns wait for the seat's choice
  kAutoMoved,  // the one pawn out of the yard was played by itself
  kPassTurn,   // nothing can move; the turn passes
  kForfeit,    // a third six in a row: no move, the turn passes
};

// How an offer ended, without the automatic move.
struct OfferEnd {
  OfferOutcome outcome = OfferOutcome::kChoose;
  // The offer went through to its end: the computer seat decides now, auto-play a moment later.
  // Offers that end early (a forfeit, nothing to move) hand over nothing.
  bool handOver = false;
  // PlayablePawns of the seat once the offer is done, so the choice need not work them out again.
  SeatBits playable = 0;
};

struct OfferResult : OfferEnd {
  MoveResult move;  // the automatic move, when outcome is kAutoMoved
};

namespace detail {

inline constexpr int kSix = 6;
inline constexpr int kForfeitingSix = 3;

inline void Highlight(MatchState& state, const SeatTurn& turn, SeatBits pawns) {
  state.highlightedBits |= turn.Pawns(pawns);
}

// A blocked pawn loses its marker and may not move; every other pawn of the seat may.
inline void Refresh(MatchState& state, const SeatTurn& turn, SeatBits blocked) {
  state.highlightedBits &= static_cast<PawnBits>(~turn.Pawns(blocked));
  state.canmoveBits =
      static_cast<PawnBits>((state.canmoveBits & ~turn.Pawns(kWholeSeat)) | turn.Pawns(~blocked));
}

// Nothing of the seat stays offered while the turn passes: a marker or a `canmove` left from an
// earlier throw would let a tap play a pawn the offer refused.
inline void StartTurnPass(MatchState& state, const SeatTurn& turn, OfferEnd& result,
                          OfferOutcome outcome) {
  state.phase = Phase::kTurnPassPending;
  result.outcome = outcome;
  const auto keep = static_cast<PawnBits>(~turn.Pawns(kWholeSeat));
  state.highlightedBits &= keep;
  state.canmoveBits &= keep;
}

inline OfferEnd OfferSix(MatchState& state, const SeatTurn& turn) {
  OfferEnd result;
  Highlight(state, turn, kWholeSeat);
  int& sixes = state.SixCount(turn.seat);
  if (++sixes >= kForfeitingSix) {
    StartTurnPass(state, turn, result, OfferOutcome::kForfeit);
    sixes = 0;
    return result;
  }
  if (turn.blocked == kWholeSeat) {
    StartTurnPass(state, turn, result, OfferOutcome::kPassTurn);
    return result;
  }
  Refresh(state, turn, turn.blocked);
  result.handOver = true;
  // Every pawn is highlighted and the refresh lets every pawn move that is not blocked.
  result.playable = ~turn.blocked & kWholeSeat;
  return result;
}

// The automatic move, if one is made, goes to `onAutoMove`: a bot loop reads only what it needs
// of it, and the scene keeps all of it.
template <class OnAutoMove>
OfferEnd OfferBelowSix(MatchState& state, const SeatTurn& turn, OnAutoMove&& onAutoMove) {
  OfferEnd result;
  const int seat = turn.seat;
  const SeatBits onBoard = ~turn.inYard & kWholeSeat;
  SeatBits blocked = turn.blocked;
  const SeatBits playable = onBoard & ~blocked;
  Highlight(state, turn, onBoard);

  if (turn.inYard == kWholeSeat) {
    StartTurnPass(state, turn, result, OfferOutcome::kPassTurn);
    // Seat 1 goes on, so that its six count is cleared below.
    if (seat != 1) return result;
  }
  if (playable == 0 && blocked != 0) {
    StartTurnPass(state, turn, result, OfferOutcome::kPassTurn);
    return result;
  }
  if (kPawnCount[onBoard] == 1 && playable == onBoard) {
    const MoveResult move = MakePawnMove(state, turn, std::countr_zero(onBoard));
    if (move.moved) {
      onAutoMove(move);
      result.outcome = OfferOutcome::kAutoMoved;
      blocked = 0;  // the throw is used up: nothing is past its end with no steps left
    }
  }
  state.SixCount(seat) = 0;
  Refresh(state, turn, blocked);
  result.handOver = true;
  // The pawns on the board are highlighted, and the refresh lets those move that are not blocked.
  if (state.phase == Phase::kAwaitMove) result.playable = playable;
  return result;
}

}  // namespace detail

// The offer step for the turn's seat, which must be the seat in PlayerTurnNum, with the throw in
// `steps`; an automatic move is handed to `onAutoMove`. Call it once per throw.
template <class OnAutoMove>
OfferEnd HightlightPawn(MatchState& state, const SeatTurn& turn, OnAutoMove&& onAutoMove) {
  return turn.steps == detail::kSix ? detail::OfferSix(state, turn)
                                    : detail::OfferBelowSix(state, turn, onAutoMove);
}
inline OfferResult HightlightPawn(MatchState& state, const SeatTurn& turn) {
  OfferResult result;
  static_cast<OfferEnd&>(result) =
      HightlightPawn(state, turn, [&result](const MoveResult& move) { result.move = move; });
  return result;
}
inline OfferResult HightlightPawn(MatchState& state) {
  return HightlightPawn(state, SeatTurn::Of(state, state.PlayerTurnNum));
}

// The refresh: a blocked pawn of the seat loses its marker and may not move, any other may move.
// Seats outside 1..4 change nothing.
inline void offpawnifcantmove(MatchState& state, int val) {
  if (val < 1 || val > kSeats) return;
  detail::Refresh(state, SeatTurn::Of(state, val), BlockedPawns(state, val, state.steps));
}

}  // namespace rules
