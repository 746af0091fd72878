// The move priority: all in the yard, capture, end square, leave the yard, safe square, front-most
// pawn with shared squares, then any highlighted pawn. A rule "tries" a pawn: the try succeeds only
// for a pawn the move would accept, and the first success decides.
#include "match/rules/MovePriority.h"

#include "match/rules/Offer.h"
#include "match/rules/PawnMove.h"

namespace rules {

namespace {

class Decision {
 public:
  Decision(const MatchState& state, int seat) : state_(state), seat_(seat) {}

  std::optional<int> Decide() {
    if (AllInYard()) TryEach([](int) { return true; });
    TryEach([&](int pawn) { return CanCaptureAt(pawn); });
    TryEach([&](int pawn) { return Board::EndPoint(DestinationSquare(pawn)); });
    if (state_.steps == 6) TryLeavingYard();
    TryEach([&](int pawn) { return Board::ProtectedPlace(DestinationSquare(pawn)); });
    TryFrontMostAndShared();
    TryEach([&](int pawn) { return Record(pawn).highlighted; });
    return chosen_;
  }

 private:
  const PawnRecord& Record(int pawn) const { return state_.Pawn(seat_, pawn); }
  int Index(int pawn) const { return PawnIndexNum(seat_, pawn); }
  bool IsBlocked(int pawn) const { return Blocked(state_, Index(pawn)); }
  bool InYard(int pawn) const { return Record(pawn).ishome; }
  int Count(int pawn) const { return Record(pawn).TotalStepsCount; }
  // Only asked of pawns that are not blocked, whose destination lies on their path.
  int DestinationSquare(int pawn) const {
    return Board::Square(seat_, ReturnPathIndex(state_, Index(pawn)));
  }

  void Try(int pawn) {
    if (!chosen_ && CanMakePawnMove(state_, Index(pawn))) chosen_ = pawn;
  }

  template <typename Test>
  void TryEach(Test test) {
    for (int pawn = 0; pawn < kPawnsPerSeat && !chosen_; ++pawn)
      if (!IsBlocked(pawn) && test(pawn)) Try(pawn);
  }

  bool AllInYard() const {
    for (int pawn = 0; pawn < kPawnsPerSeat; ++pawn)
      if (!InYard(pawn)) return false;
    return true;
  }

  bool AnyBlocked() const {
    for (int pawn = 0; pawn < kPawnsPerSeat; ++pawn)
      if (IsBlocked(pawn)) return true;
    return false;
  }

  bool CanCaptureAt(int pawn) const {
    const int square = DestinationSquare(pawn);
    const SquareRecord& record = state_.squares[square];
    return !Board::ProtectedPlace(square) && record.pawnsOnIt == 1 && !record.HoldsColour(seat_);
  }

  // The first pawn that is not blocked is tried if it waits in the yard; after it pawns 1, 2 and 3
  // are tried in turn if they wait there, so pawn 0 is tried only as that first pawn.
  void TryLeavingYard() {
    for (int pawn = 0; pawn < kPawnsPerSeat; ++pawn) {
      if (IsBlocked(pawn)) continue;
      if (InYard(pawn)) Try(pawn);
      break;
    }
    for (int pawn = 1; pawn < kPawnsPerSeat; ++pawn)
      if (InYard(pawn)) Try(pawn);
  }

  int FrontMost() const {
    int front = 0;
    for (int pawn = 1; pawn < kPawnsPerSeat; ++pawn)
      if (Count(pawn) > Count(front)) front = pawn;
    return front;
  }

  bool SharesCount(int pawn) const {
    for (int other = 0; other < kPawnsPerSeat; ++other)
      if (other != pawn && Count(other) == Count(pawn)) return true;
    return false;
  }

  void TryFrontMostAndShared() {
    const bool anyBlocked = AnyBlocked();
    for (int pawn = 0; pawn < kPawnsPerSeat && !chosen_; ++pawn) {
      if (IsBlocked(pawn)) continue;
      if (!anyBlocked) {
        Try(FrontMost());
      } else if (!InYard(pawn)) {
        Try(pawn);
      }
      TryEach([&](int candidate) { return SharesCount(candidate); });
    }
  }

  const MatchState& state_;
  const int seat_;
  std::optional<int> chosen_;
};

}  // namespace

std::optional<int> ChoosePawnByPriority(const MatchState& state, int seat) {
  if (seat < 1 || seat > kSeats) return std::nullopt;
  return Decision(state, seat).Decide();
}

}  // namespace rules
