// The move priority: all in the yard, capture, end square, leave the yard, safe square, front-most
// pawn with shared squares, then any highlighted pawn. A rule "tries" a pawn: the try succeeds only
// for a pawn the move would accept, and the first success decides. Each rule is a set of the
// seat's pawns, and trying its pawns in order is taking the lowest bit of that set.
#include "match/rules/MovePriority.h"

#include "match/rules/PawnMove.h"

namespace rules {

namespace {

int Lowest(SeatBits pawns) { return pawns == 0 ? kNoPawn : std::countr_zero(pawns); }

// The rules' questions about each pawn's destination, asked only of the pawns the rules try.
struct Destinations {
  SeatBits capture = 0;
  SeatBits end = 0;
  SeatBits safe = 0;
};

Destinations Classify(const MatchState& state, int seat, SeatBits pawns) {
  Destinations found;
  for (; pawns != 0; pawns &= pawns - 1) {
    const int pawn = std::countr_zero(pawns);
    const SeatBits bit = 1u << pawn;
    const int square =
        Board::Square(seat, state.TotalStepsCount[PawnIndexNum(seat, pawn)] + state.steps);
    const bool safe = Board::ProtectedPlace(square);
    if (!safe && state.pawnsOnIt[square] == 1 && (state.occupants[square] & SeatMask(seat)) == 0)
      found.capture |= bit;
    if (Board::EndPoint(square)) found.end |= bit;
    if (safe) found.safe |= bit;
  }
  return found;
}

// The first pawn with the highest count, yard pawns counting with the count they keep.
int FrontMost(const MatchState& state, int seat) {
  int front = 0;
  for (int pawn = 1; pawn < kPawnsPerSeat; ++pawn)
    if (state.TotalStepsCount[PawnIndexNum(seat, pawn)] >
        state.TotalStepsCount[PawnIndexNum(seat, front)])
      front = pawn;
  return front;
}

// Pawns whose count another pawn of the seat shares.
SeatBits SharedCounts(const MatchState& state, int seat) {
  SeatBits shared = 0;
  for (int pawn = 0; pawn < kPawnsPerSeat; ++pawn)
    for (int other = pawn + 1; other < kPawnsPerSeat; ++other)
      if (state.TotalStepsCount[PawnIndexNum(seat, pawn)] ==
          state.TotalStepsCount[PawnIndexNum(seat, other)])
        shared |= 1u << pawn | 1u << other;
  return shared;
}

class Decision {
 public:
  Decision(const MatchState& state, int seat)
      : state_(state),
        seat_(seat),
        movable_(PlayablePawns(state, seat)),
        blocked_(BlockedPawns(state, seat, state.steps)),
        inYard_(OfSeat(state.ishomeBits, seat)),
        tried_(movable_ & ~blocked_) {}

  int Decide() const {
    if (movable_ == 0) return kNoPawn;
    // Every rule tries only pawns that can move, and the last rule tries them all: with a single
    // such pawn, whichever rule reaches it first, it is the one.
    if (kPawnCount[movable_] == 1) return std::countr_zero(movable_);
    if (inYard_ == kWholeSeat && tried_ != 0) return Lowest(tried_);
    const Destinations destinations = Classify(state_, seat_, tried_);
    if (const SeatBits capture = tried_ & destinations.capture) return Lowest(capture);
    if (const SeatBits end = tried_ & destinations.end) return Lowest(end);
    if (state_.steps == 6)
      if (const int leaving = LeavingYard(); leaving != kNoPawn) return leaving;
    if (const SeatBits safe = tried_ & destinations.safe) return Lowest(safe);
    if (const int front = FrontMostOrShared(); front != kNoPawn) return front;
    return Lowest(tried_);
  }

 private:
  // The first pawn that is not blocked is tried if it waits in the yard; after it pawns 1, 2 and 3
  // are tried in turn if they wait there, so pawn 0 is tried only as that first pawn.
  int LeavingYard() const {
    const SeatBits waiting = movable_ & inYard_;
    const int first = Lowest(~blocked_ & kWholeSeat);
    if (first != kNoPawn && (waiting >> first & 1) != 0) return first;
    return Lowest(waiting & ~1u);
  }

  // With no pawn blocked the front-most pawn is tried, else the first pawn that is not blocked if
  // it stands on the board; after that try come the pawns that share a count, and then, with a
  // pawn blocked, the later pawns on the board that are not.
  int FrontMostOrShared() const {
    if (blocked_ == kWholeSeat) return kNoPawn;
    const int shared = Lowest(tried_ & SharedCounts(state_, seat_));
    if (blocked_ == 0) {
      const int front = FrontMost(state_, seat_);
      return (movable_ >> front & 1) != 0 ? front : shared;
    }
    const int onBoard = Lowest(tried_ & ~inYard_);
    if (onBoard != kNoPawn && onBoard == Lowest(~blocked_ & kWholeSeat)) return onBoard;
    return shared != kNoPawn ? shared : onBoard;
  }

  const MatchState& state_;
  const int seat_;
  const SeatBits movable_;
  const SeatBits blocked_;
  const SeatBits inYard_;
  const SeatBits tried_;  // what each rule tries: pawns that can move and are not blocked
};

}  // namespace

int ChoosePawnByPriority(const MatchState& state, int seat) {
  if (seat < 1 || seat > kSeats) return kNoPawn;
  return Decision(state, seat).Decide();
}

}  // namespace rules
