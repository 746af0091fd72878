// The offer step after a throw, on the seat's bits: one pass works out which pawns wait in the
// yard and which are blocked, and every marker and `canmove` of the seat is written at once.
#include "match/rules/Offer.h"

namespace rules {

namespace {

constexpr int kSix = 6;
constexpr int kForfeitingSix = 3;

void Highlight(MatchState& state, int seat, SeatBits pawns) {
  state.highlightedBits |= ToPawns(pawns, seat);
}

// A blocked pawn loses its marker and may not move; every other pawn of the seat may.
void Refresh(MatchState& state, int seat, SeatBits blocked) {
  const PawnBits seatMask = SeatMask(seat);
  state.highlightedBits &= static_cast<PawnBits>(~ToPawns(blocked, seat));
  state.canmoveBits =
      static_cast<PawnBits>((state.canmoveBits & ~seatMask) | ToPawns(~blocked, seat));
}

// Nothing of the seat stays offered while the turn passes: a marker or a `canmove` left from an
// earlier throw would let a tap play a pawn the offer refused.
void StartTurnPass(MatchState& state, int seat, OfferResult& result, OfferOutcome outcome) {
  state.phase = Phase::kTurnPassPending;
  result.outcome = outcome;
  const auto keep = static_cast<PawnBits>(~SeatMask(seat));
  state.highlightedBits &= keep;
  state.canmoveBits &= keep;
}

OfferResult OfferSix(MatchState& state, int seat) {
  OfferResult result;
  Highlight(state, seat, kWholeSeat);
  int& sixes = state.SixCount(seat);
  if (++sixes >= kForfeitingSix) {
    StartTurnPass(state, seat, result, OfferOutcome::kForfeit);
    sixes = 0;
    return result;
  }
  const SeatBits blocked = BlockedPawns(state, seat, kSix);
  if (blocked == kWholeSeat) {
    StartTurnPass(state, seat, result, OfferOutcome::kPassTurn);
    return result;
  }
  Refresh(state, seat, blocked);
  result.handOver = true;
  return result;
}

OfferResult OfferBelowSix(MatchState& state, int seat) {
  OfferResult result;
  const SeatBits inYard = OfSeat(state.ishomeBits, seat);
  const SeatBits onBoard = ~inYard & kWholeSeat;
  SeatBits blocked = BlockedPawns(state, seat, state.steps);
  const SeatBits playable = onBoard & ~blocked;
  Highlight(state, seat, onBoard);

  if (inYard == kWholeSeat) {
    StartTurnPass(state, seat, result, OfferOutcome::kPassTurn);
    // Seat 1 goes on, so that its six count is cleared below.
    if (seat != 1) return result;
  }
  if (playable == 0 && blocked != 0) {
    StartTurnPass(state, seat, result, OfferOutcome::kPassTurn);
    return result;
  }
  if (kPawnCount[onBoard] == 1 && playable == onBoard) {
    result.move = MakePawnMove(state, PawnIndexNum(seat, std::countr_zero(onBoard)));
    if (result.move.moved) {
      result.outcome = OfferOutcome::kAutoMoved;
      blocked = 0;  // the throw is used up: nothing is past its end with no steps left
    }
  }
  state.SixCount(seat) = 0;
  Refresh(state, seat, blocked);
  result.handOver = true;
  return result;
}

}  // namespace

OfferResult HightlightPawn(MatchState& state) {
  const int seat = state.PlayerTurnNum;
  return state.steps == kSix ? OfferSix(state, seat) : OfferBelowSix(state, seat);
}

void offpawnifcantmove(MatchState& state, int val) {
  if (val < 1 || val > kSeats) return;
  Refresh(state, val, BlockedPawns(state, val, state.steps));
}

}  // namespace rules
