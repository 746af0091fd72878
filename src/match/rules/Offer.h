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

template <Bookkeeping kKeep>
inline void Highlight(MatchState& state, const SeatTurn& turn, SeatBits pawns) {
  if constexpr (kKeep == Bookkeeping::kScreen) state.highlightedBits |= turn.Pawns(pawns);
}

// A blocked pawn loses its marker and may not move; every other pawn of the seat may.
template <Bookkeeping kKeep = Bookkeeping::kScreen>
inline void Refresh(MatchState& state, const SeatTurn& turn, SeatBits blocked) {
  if constexpr (kKeep == Bookkeeping::kDecisions) return;
  state.highlightedBits &= static_cast<PawnBits>(~turn.Pawns(blocked));
  state.canmoveBits =
      static_cast<PawnBits>((state.canmoveBits & ~turn.Pawns(kWholeSeat)) | turn.Pawns(~blocked));
}

// Nothing of the seat stays offered while the turn passes: a marker or a `canmove` left from an
// earlier throw would let a tap play a pawn the offer refused.
template <Bookkeeping kKeep>
inline void StartTurnPass(MatchState& state, const SeatTurn& turn, OfferEnd& result,
                          OfferOutcome outcome) {
  state.phase = Phase::kTurnPassPending;
  result.outcome = outcome;
  if constexpr (kKeep == Bookkeeping::kDecisions) return;
  const auto keep = static_cast<PawnBits>(~turn.Pawns(kWholeSeat));
  state.highlightedBits &= keep;
  state.canmoveBits &= keep;
}

template <Bookkeeping kKeep>
inline OfferEnd OfferSix(MatchState& state, const SeatTurn& turn) {
  OfferEnd result;
  Highlight<kKeep>(state, turn, kWholeSeat);
  int& sixes = state.SixCount(turn.seat);
  if (++sixes >= kForfeitingSix) {
    StartTurnPass<kKeep>(state, turn, result, OfferOutcome::kForfeit);
    sixes = 0;
    return result;
  }
  if (turn.blocked == kWholeSeat) {
    StartTurnPass<kKeep>(state, turn, result, OfferOutcome::kPassTurn);
    return result;
  }
  Refresh<kKeep>(state, turn, turn.blocked);
  result.handOver = true;
  // Every pawn is highlighted and the refresh lets every pawn move that is not blocked.
  result.playable = ~turn.blocked & kWholeSeat;
  return result;
}

// The lone pawn on the board, not blocked. The screen asks the move whether its `canmove` lets it
// go; when it does not, the seat's choice plays the same pawn, so a bot loop plays it at once.
template <Bookkeeping kKeep>
inline MoveResult AutoMove(MatchState& state, const SeatTurn& turn, int pawn) {
  if constexpr (kKeep == Bookkeeping::kScreen)
    return MakePawnMove(state, turn, pawn);
  else
    return MakePlayableMove<kKeep>(state, turn, pawn);
}

// The automatic move, if one is made, goes to `onAutoMove`: a bot loop reads only what it needs
// of it, and the scene keeps all of it.
template <Bookkeeping kKeep, class OnAutoMove>
inline OfferEnd OfferBelowSix(MatchState& state, const SeatTurn& turn, OnAutoMove&& onAutoMove) {
  OfferEnd result;
  const int seat = turn.seat;
  const SeatBits onBoard = ~turn.inYard & kWholeSeat;
  SeatBits blocked = turn.blocked;
  const SeatBits playable = onBoard & ~blocked;
  Highlight<kKeep>(state, turn, onBoard);

  if (turn.inYard == kWholeSeat) {
    StartTurnPass<kKeep>(state, turn, result, OfferOutcome::kPassTurn);
    // Seat 1 goes on, so that its six count is cleared below.
    if (seat != 1) return result;
  }
  if (playable == 0 && blocked != 0) {
    StartTurnPass<kKeep>(state, turn, result, OfferOutcome::kPassTurn);
    return result;
  }
  if (kPawnCount[onBoard] == 1 && playable == onBoard) {
    const MoveResult move = AutoMove<kKeep>(state, turn, std::countr_zero(onBoard));
    if (move.moved) {
      onAutoMove(move);
      result.outcome = OfferOutcome::kAutoMoved;
      blocked = 0;  // the throw is used up: nothing is past its end with no steps left
    }
  }
  state.SixCount(seat) = 0;
  Refresh<kKeep>(state, turn, blocked);
  result.handOver = true;
  // The pawns on the board are highlighted, and the refresh lets those move that are not blocked.
  if (state.phase == Phase::kAwaitMove) result.playable = playable;
  return result;
}

}  // namespace detail

// The offer step for the turn's seat, which must be the seat in PlayerTurnNum, with the throw in
// `steps`; an automatic move is handed to `onAutoMove`. Call it once per throw.
template <Bookkeeping kKeep = Bookkeeping::kScreen, class OnAutoMove>
inline OfferEnd HightlightPawn(MatchState& state, const SeatTurn& turn, OnAutoMove&& onAutoMove) {
  return turn.steps == detail::kSix ? detail::OfferSix<kKeep>(state, turn)
                                    : detail::OfferBelowSix<kKeep>(state, turn, onAutoMove);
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
