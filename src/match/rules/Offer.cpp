// The offer step after a throw.
#include "match/rules/Offer.h"

namespace rules {

namespace {

constexpr int kSix = 6;
constexpr int kForfeitingSix = 3;

template <typename Test>
int CountPawns(int seat, Test test) {
  int count = 0;
  for (int pawn = 0; pawn < kPawnsPerSeat; ++pawn) count += test(PawnIndexNum(seat, pawn)) ? 1 : 0;
  return count;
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
  const auto blocked = [&](int index) { return Blocked(state, index); };
  if (CountPawns(seat, blocked) == kPawnsPerSeat) {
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
  const auto inYard = [&](int index) { return state.pawns[index].ishome; };
  const auto blocked = [&](int index) { return Blocked(state, index); };
  const auto playable = [&](int index) { return !inYard(index) && !blocked(index); };
  const int yardPawns = CountPawns(seat, inYard);

  if (yardPawns == kPawnsPerSeat) {
    StartTurnPass(state, seat, result, OfferOutcome::kPassTurn);
    // Seat 1 goes on, so that its six count is cleared below.
    if (seat != 1) return result;
  }
  if (CountPawns(seat, playable) == 0 && CountPawns(seat, blocked) > 0) {
    StartTurnPass(state, seat, result, OfferOutcome::kPassTurn);
    return result;
  }
  if (yardPawns == kPawnsPerSeat - 1) {
    for (int pawn = 0; pawn < kPawnsPerSeat; ++pawn) {
      const int index = PawnIndexNum(seat, pawn);
      if (!playable(index)) continue;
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

bool Blocked(const MatchState& state, int pawnIndexNum) {
  return state.pawns[pawnIndexNum].TotalStepsCount + state.steps > kEndIndex;
}

OfferResult HightlightPawn(MatchState& state) {
  const int seat = state.PlayerTurnNum;
  return state.steps == kSix ? OfferSix(state, seat) : OfferBelowSix(state, seat);
}

void offpawnifcantmove(MatchState& state, int val) {
  if (val < 1 || val > kSeats) return;
  for (int pawn = 0; pawn < kPawnsPerSeat; ++pawn) {
    const int index = PawnIndexNum(val, pawn);
    PawnRecord& record = state.pawns[index];
    const bool blocked = Blocked(state, index);
    if (blocked) record.highlighted = false;
    record.canmove = !blocked;
  }
}

}  // namespace rules
