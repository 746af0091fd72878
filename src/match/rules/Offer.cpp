// The offer step after a throw.
#include "match/rules/Offer.h"

namespace rules {

namespace {

constexpr int kSix = 6;
constexpr int kForfeitingSix = 3;

// How the seat's pawns stand for the current throw, counted in one pass.
struct SeatCounts {
  int inYard = 0;
  int blocked = 0;
  int playable = 0;  // out of the yard and not blocked
};

SeatCounts CountPawns(const MatchState& state, int seat) {
  SeatCounts counts;
  const int steps = state.steps;
  for (int pawn = 0; pawn < kPawnsPerSeat; ++pawn) {
    const PawnRecord& record = state.Pawn(seat, pawn);
    const bool inYard = record.ishome;
    const bool blocked = record.TotalStepsCount + steps > kEndIndex;
    counts.inYard += inYard;
    counts.blocked += blocked;
    counts.playable += !inYard && !blocked;
  }
  return counts;
}

void Highlight(MatchState& state, int seat, bool includeYard) {
  for (int pawn = 0; pawn < kPawnsPerSeat; ++pawn) {
    PawnRecord& record = state.Pawn(seat, pawn);
    if (includeYard || !record.ishome) record.highlighted = true;
  }
}

// Nothing of the seat stays offered while the turn passes: a marker or a `canmove` left from an
// earlier throw would let a tap play a pawn the offer refused.
void StartTurnPass(MatchState& state, int seat, OfferResult& result, OfferOutcome outcome) {
  state.phase = Phase::kTurnPassPending;
  result.outcome = outcome;
  for (int pawn = 0; pawn < kPawnsPerSeat; ++pawn) {
    PawnRecord& record = state.Pawn(seat, pawn);
    record.highlighted = false;
    record.canmove = false;
  }
}

OfferResult OfferSix(MatchState& state, int seat) {
  OfferResult result;
  Highlight(state, seat, true);
  int& sixes = state.SixCount(seat);
  if (++sixes >= kForfeitingSix) {
    StartTurnPass(state, seat, result, OfferOutcome::kForfeit);
    sixes = 0;
    return result;
  }
  if (CountPawns(state, seat).blocked == kPawnsPerSeat) {
    StartTurnPass(state, seat, result, OfferOutcome::kPassTurn);
    return result;
  }
  offpawnifcantmove(state, seat);
  result.handOver = true;
  return result;
}

OfferResult OfferBelowSix(MatchState& state, int seat) {
  OfferResult result;
  Highlight(state, seat, false);
  const SeatCounts counts = CountPawns(state, seat);

  if (counts.inYard == kPawnsPerSeat) {
    StartTurnPass(state, seat, result, OfferOutcome::kPassTurn);
    // Seat 1 goes on, so that its six count is cleared below.
    if (seat != 1) return result;
  }
  if (counts.playable == 0 && counts.blocked > 0) {
    StartTurnPass(state, seat, result, OfferOutcome::kPassTurn);
    return result;
  }
  if (counts.inYard == kPawnsPerSeat - 1 && counts.playable == 1) {
    for (int pawn = 0; pawn < kPawnsPerSeat; ++pawn) {
      const int index = PawnIndexNum(seat, pawn);
      if (state.pawns[index].ishome) continue;
      result.move = MakePawnMove(state, index);
      if (result.move.moved) result.outcome = OfferOutcome::kAutoMoved;
    }
  }
  state.SixCount(seat) = 0;
  offpawnifcantmove(state, seat);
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
  const int steps = state.steps;
  for (int pawn = 0; pawn < kPawnsPerSeat; ++pawn) {
    PawnRecord& record = state.Pawn(val, pawn);
    const bool blocked = record.TotalStepsCount + steps > kEndIndex;
    if (blocked) record.highlighted = false;
    record.canmove = !blocked;
  }
}

}  // namespace rules
