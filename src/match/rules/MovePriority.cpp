// The move priority: all in the yard, capture, end square, leave the yard, safe square, front-most
// pawn with shared squares, then any highlighted pawn. A rule "tries" a pawn: the try succeeds only
// for a pawn the move would accept, and the first success decides.
#include "match/rules/MovePriority.h"

#include <array>

#include "match/rules/Offer.h"
#include "match/rules/PawnMove.h"

namespace rules {

namespace {

// What the rules ask of each pawn, worked out once per decision.
struct PawnFacts {
  bool blocked = false;
  bool inYard = false;
  bool movable = false;  // a try would succeed
  int count = 0;
  int square = 0;  // destination square; only meaningful when not blocked
};

class Decision {
 public:
  Decision(const MatchState& state, int seat) : state_(state), seat_(seat) {
    const int steps = state.steps;
    // What the pawn move checks, split into what holds for the whole seat and for each pawn.
    const bool moveWaiting =
        state.phase == Phase::kAwaitMove && seat == state.PlayerTurnNum && steps >= 1;
    for (int pawn = 0; pawn < kPawnsPerSeat; ++pawn) {
      const PawnRecord& record = state.pawns[PawnIndexNum(seat, pawn)];
      PawnFacts& facts = pawns_[pawn];
      const int destination = record.TotalStepsCount + steps;
      facts.blocked = destination > kEndIndex;
      facts.inYard = record.ishome;
      facts.movable = moveWaiting && record.highlighted &&
                      (record.ishome ? steps == 6 : record.canmove && !facts.blocked);
      facts.count = record.TotalStepsCount;
      if (!facts.blocked) facts.square = Board::Square(seat, destination);
      movable_ += facts.movable ? 1 : 0;
      if (facts.movable) lastMovable_ = pawn;
      anyBlocked_ |= facts.blocked;
      allInYard_ &= facts.inYard;
    }
  }

  int Decide() {
    if (movable_ == 0) return kNoPawn;
    // Every rule tries only pawns that can move, and the last rule tries them all: with a single
    // such pawn, whichever rule reaches it first, it is the one.
    if (movable_ == 1) return lastMovable_;
    if (allInYard_) TryEach([](int) { return true; });
    TryEach([&](int pawn) { return CanCaptureAt(pawn); });
    TryEach([&](int pawn) { return Board::EndPoint(pawns_[pawn].square); });
    if (state_.steps == 6) TryLeavingYard();
    TryEach([&](int pawn) { return Board::ProtectedPlace(pawns_[pawn].square); });
    TryFrontMostAndShared();
    TryEach([&](int pawn) { return state_.Pawn(seat_, pawn).highlighted; });
    return chosen_;
  }

 private:
  void Try(int pawn) {
    if (chosen_ == kNoPawn && pawns_[pawn].movable) chosen_ = pawn;
  }

  template <typename Test>
  void TryEach(Test test) {
    for (int pawn = 0; pawn < kPawnsPerSeat && chosen_ == kNoPawn; ++pawn)
      if (!pawns_[pawn].blocked && test(pawn)) Try(pawn);
  }

  bool CanCaptureAt(int pawn) const {
    const int square = pawns_[pawn].square;
    const SquareRecord& record = state_.squares[square];
    return !Board::ProtectedPlace(square) && record.pawnsOnIt == 1 && !record.HoldsColour(seat_);
  }

  // The first pawn that is not blocked is tried if it waits in the yard; after it pawns 1, 2 and 3
  // are tried in turn if they wait there, so pawn 0 is tried only as that first pawn.
  void TryLeavingYard() {
    for (int pawn = 0; pawn < kPawnsPerSeat; ++pawn) {
      if (pawns_[pawn].blocked) continue;
      if (pawns_[pawn].inYard) Try(pawn);
      break;
    }
    for (int pawn = 1; pawn < kPawnsPerSeat; ++pawn)
      if (pawns_[pawn].inYard) Try(pawn);
  }

  int FrontMost() const {
    int front = 0;
    for (int pawn = 1; pawn < kPawnsPerSeat; ++pawn)
      if (pawns_[pawn].count > pawns_[front].count) front = pawn;
    return front;
  }

  bool SharesCount(int pawn) const {
    for (int other = 0; other < kPawnsPerSeat; ++other)
      if (other != pawn && pawns_[other].count == pawns_[pawn].count) return true;
    return false;
  }

  void TryFrontMostAndShared() {
    const int front = FrontMost();
    for (int pawn = 0; pawn < kPawnsPerSeat && chosen_ == kNoPawn; ++pawn) {
      if (pawns_[pawn].blocked) continue;
      if (!anyBlocked_) {
        Try(front);
      } else if (!pawns_[pawn].inYard) {
        Try(pawn);
      }
      TryEach([&](int candidate) { return SharesCount(candidate); });
    }
  }

  const MatchState& state_;
  const int seat_;
  std::array<PawnFacts, kPawnsPerSeat> pawns_{};
  int movable_ = 0;
  int lastMovable_ = 0;
  bool anyBlocked_ = false;
  bool allInYard_ = true;
  int chosen_ = kNoPawn;
};

}  // namespace

int ChoosePawnByPriority(const MatchState& state, int seat) {
  if (seat < 1 || seat > kSeats) return kNoPawn;
  return Decision(state, seat).Decide();
}

}  // namespace rules
