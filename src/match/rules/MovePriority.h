// The computer's move priority, shared by the computer seat, the simulated opponent and auto-play.
// The priority: all in the yard, capture, end square, leave the yard, safe square, front-most
// pawn with shared squares, then any highlighted pawn. A rule "tries" a pawn: the try succeeds only
// for a pawn the move would accept, and the first success decides. Each rule is a set of the
// seat's pawns, and trying its pawns in order is taking the lowest bit of that set.
#pragma once

#include <bit>
#include <cstdint>

#include "match/rules/MatchState.h"
#include "match/rules/PawnMove.h"

namespace rules {

inline constexpr int kNoPawn = -1;

namespace detail {

inline int Lowest(SeatBits pawns) { return pawns == 0 ? kNoPawn : std::countr_zero(pawns); }

// The rules' questions about each pawn's destination, asked only of the pawns the rules try.
struct Destinations {
  SeatBits capture = 0;
  SeatBits end = 0;
  SeatBits safe = 0;
};

// Every destination index in its own byte: counts stay below 0x40 and a throw adds at most six,
// so no byte carries into the next, and every index lies inside a path row. The end square is
// asked of all four at once; the rest is asked of every pawn without a branch, as which pawns the
// rules try changes from throw to throw, and only then kept for the pawns they try.
inline Destinations Classify(const MatchState& state, const SeatTurn& turn, SeatBits pawns) {
  uint32_t indexes = turn.counts + static_cast<uint32_t>(turn.steps) * kEveryByte;
  Destinations found;
  found.end = pawns & ByteFlags(ZeroBytes(indexes ^ kEndIndex * kEveryByte));
  for (int pawn = 0; pawn < kPawnsPerSeat; ++pawn, indexes >>= 8) {
    const int index = static_cast<int>(indexes & 0xff);
    const int square = Board::Square(turn.seat, index);
    const bool safe = Board::ProtectedIndex(index);
    const bool lone = state.pawnsOnIt[square] == 1;
    const bool foe = (state.occupants[square] & turn.Pawns(kWholeSeat)) == 0;
    const bool capture = !safe && lone && foe;
    found.safe |= SeatBits{safe} << pawn;
    found.capture |= SeatBits{capture} << pawn;
  }
  found.safe &= pawns;
  found.capture &= pawns;
  return found;
}

// The first pawn with the highest count, yard pawns counting with the count they keep.
inline int FrontMost(const SeatTurn& turn) {
  uint32_t counts = turn.counts;
  int front = 0;
  uint32_t highest = counts & 0xff;
  for (int pawn = 1; pawn < kPawnsPerSeat; ++pawn) {
    counts >>= 8;
    if ((counts & 0xff) > highest) {
      front = pawn;
      highest = counts & 0xff;
    }
  }
  return front;
}

// Pawns whose count another pawn of the seat shares: the counts compared with themselves turned
// by one, two and three bytes meet every other pawn's count in each pawn's byte.
inline SeatBits SharedCounts(const SeatTurn& turn) {
  const uint32_t counts = turn.counts;
  uint32_t equal = 0;
  for (const int bits : {8, 16, 24}) equal |= ZeroBytes(counts ^ std::rotr(counts, bits));
  return ByteFlags(equal);
}

class Decision {
 public:
  Decision(const MatchState& state, const SeatTurn& turn, SeatBits playable)
      : state_(state),
        turn_(turn),
        movable_(playable),
        blocked_(turn.blocked),
        inYard_(turn.inYard),
        tried_(movable_ & ~blocked_) {}

  int Decide() const {
    if (movable_ == 0) return kNoPawn;
    // Every rule tries only pawns that can move, and the last rule tries them all: with a single
    // such pawn, whichever rule reaches it first, it is the one.
    if (kPawnCount[movable_] == 1) return std::countr_zero(movable_);
    if (inYard_ == kWholeSeat && tried_ != 0) return Lowest(tried_);
    const Destinations destinations = Classify(state_, turn_, tried_);
    if (const SeatBits capture = tried_ & destinations.capture) return Lowest(capture);
    if (const SeatBits end = tried_ & destinations.end) return Lowest(end);
    if (turn_.steps == 6)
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
  // The shared counts are worked out only when the earlier try failed.
  int FrontMostOrShared() const {
    if (blocked_ == kWholeSeat) return kNoPawn;
    if (blocked_ == 0) {
      const int front = FrontMost(turn_);
      return (movable_ >> front & 1) != 0 ? front : SharedPawn();
    }
    const int onBoard = Lowest(tried_ & ~inYard_);
    if (onBoard != kNoPawn && onBoard == Lowest(~blocked_ & kWholeSeat)) return onBoard;
    const int shared = SharedPawn();
    return shared != kNoPawn ? shared : onBoard;
  }

  int SharedPawn() const { return Lowest(tried_ & SharedCounts(turn_)); }

  const MatchState& state_;
  const SeatTurn turn_;
  const SeatBits movable_;
  const SeatBits blocked_;
  const SeatBits inYard_;
  const SeatBits tried_;  // what each rule tries: pawns that can move and are not blocked
};

}  // namespace detail

// The pawn (0..3 within `seat`) that the priority list plays with the current throw: the first
// candidate, rule by rule and in the rule's pawn order, that the pawn move would accept; kNoPawn
// when no candidate can move.
// `playable` must be PlayablePawns(state, turn), as the offer hands it over.
inline int ChoosePawnByPriority(const MatchState& state, const SeatTurn& turn, SeatBits playable) {
  return detail::Decision(state, turn, playable).Decide();
}
inline int ChoosePawnByPriority(const MatchState& state, const SeatTurn& turn) {
  return ChoosePawnByPriority(state, turn, PlayablePawns(state, turn));
}
inline int ChoosePawnByPriority(const MatchState& state, int seat) {
  if (seat < 1 || seat > kSeats) return kNoPawn;
  return ChoosePawnByPriority(state, SeatTurn::Of(state, seat));
}

}  // namespace rules
