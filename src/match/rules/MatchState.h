// The whole state of a match as a plain value: seats in play, pawns, squares, turn and six counts.
// Pawn flags are one bit per pawn (bit PawnIndexNum) and each square holds the bits of the pawns
// on it, so the rules ask a question of a whole seat, or of a square, with one bit operation.
#pragma once

#include <array>
#include <bit>
#include <cstdint>
#include <cstring>
#include <optional>

#include "match/rules/Board.h"
#include "match/rules/PawnRecord.h"
#include "match/rules/SquareRecord.h"

namespace rules {

enum class Phase : uint8_t {
  kAwaitThrow,       // the seat in PlayerTurnNum may throw
  kAwaitMove,        // a throw is pending: the seat plays one of the offered pawns
  kTurnPassPending,  // nothing more to do this turn; PassTurn hands it on
  kOver,             // a seat has all four pawns on its end square
};

// What a play writes besides what the rules decide with. kScreen keeps the highlight markers,
// `canmove` and the arrival order that the match screen reads; kDecisions, for a bot loop that
// never reads them, leaves them as they were.
enum class Bookkeeping : uint8_t { kScreen, kDecisions };

// A set of pawns, bit PawnIndexNum for each.
using PawnBits = uint16_t;
// The four pawns of one seat, bit n for pawn n.
using SeatBits = unsigned;

inline constexpr SeatBits kWholeSeat = (1u << kPawnsPerSeat) - 1;

// How many pawns a set of one seat's pawns holds.
inline constexpr std::array<uint8_t, kWholeSeat + 1> kPawnCount = {0, 1, 1, 2, 1, 2, 2, 3,
                                                                   1, 2, 2, 3, 2, 3, 3, 4};

namespace detail {

constexpr bool Seated(int players, int seat) {
  if (seat < 1 || seat > kSeats) return false;
  if (players == 2) return seat == 1 || seat == 3;
  return seat <= players;
}

// kNextSeat[players][seat % 4]: the turn order of every seating, worked out once.
inline constexpr auto kNextSeat = [] {
  std::array<std::array<int8_t, kSeats>, kSeats + 1> next{};
  for (int players = 2; players <= kSeats; ++players) {
    for (int seat = 0; seat < kSeats; ++seat) {
      int after = seat;
      do {
        after = after % kSeats + 1;
      } while (!Seated(players, after));
      next[players][seat] = static_cast<int8_t>(after);
    }
  }
  return next;
}();

}  // namespace detail

constexpr int SeatShift(int seat) { return (seat - 1) * kPawnsPerSeat; }
constexpr PawnBits BitOf(int pawnIndexNum) { return static_cast<PawnBits>(1u << pawnIndexNum); }
constexpr PawnBits SeatMask(int seat) {
  return static_cast<PawnBits>(kWholeSeat << SeatShift(seat));
}
constexpr SeatBits OfSeat(PawnBits bits, int seat) {
  return (bits >> SeatShift(seat)) & kWholeSeat;
}
constexpr PawnBits ToPawns(SeatBits bits, int seat) {
  return static_cast<PawnBits>((bits & kWholeSeat) << SeatShift(seat));
}

struct MatchState {
  int TotalPlayers = 4;
  int PlayerTurnNum = 1;
  // The current throw, 1..6; 0 once a move has been made with it.
  int steps = 0;
  // Seat 1's six count, and the one count that seats 2, 3 and 4 share.
  int MytempSixes = 0;
  int OthertempSixes = 0;
  Phase phase = Phase::kAwaitThrow;
  int winner = 0;  // the winning seat, 0 while the match goes on

  // The fields of PawnRecord, one bit per pawn: ishome, canmove, highlighted and Winner.
  PawnBits ishomeBits = static_cast<PawnBits>(~0u);
  PawnBits canmoveBits = 0;
  PawnBits highlightedBits = 0;
  PawnBits winnerBits = 0;
  std::array<uint8_t, kPawns> TotalStepsCount{};
  // The pawns on each square, their number, and when each pawn last arrived, for the arrival
  // order.
  std::array<PawnBits, kSquares> occupants{};
  std::array<uint8_t, kSquares> pawnsOnIt{};
  std::array<uint32_t, kPawns> arrivedAt{};
  uint32_t arrivals = 0;

  // A match with every pawn in its yard and seat 1 to throw; players must be 2, 3 or 4.
  static std::optional<MatchState> New(int TotalPlayers);

  // 2 players: seats 1 and 3; 3 players: seats 1, 2 and 3; 4 players: all four.
  static constexpr bool SeatInPlay(int TotalPlayers, int seat) {
    return detail::Seated(TotalPlayers, seat);
  }
  bool SeatInPlay(int seat) const { return SeatInPlay(TotalPlayers, seat); }
  // The seat that follows `seat` in turn order: 1 → 3 → 1, 1 → 2 → 3 → 1 or 1 → 2 → 3 → 4 → 1.
  static int NextSeat(int TotalPlayers, int seat) {
    return detail::kNextSeat[TotalPlayers][static_cast<unsigned>(seat) % kSeats];
  }

  PawnRecord Pawn(int pawnIndexNum) const;
  PawnRecord Pawn(int seat, int pawn) const { return Pawn(PawnIndexNum(seat, pawn)); }
  // Writes the pawn's flags and count; where it stands on the board is Arrive's and Leave's.
  void SetPawn(int pawnIndexNum, const PawnRecord& record);
  void SetHighlighted(int pawnIndexNum, bool highlighted);

  SquareRecord Square(int square) const;
  int PawnsOn(int square) const { return pawnsOnIt[square]; }
  // A pawn arrives only where it is not yet; leaving a square it is not on changes nothing.
  template <Bookkeeping kKeep = Bookkeeping::kScreen>
  void Arrive(int square, int pawnIndexNum) {
    occupants[square] |= BitOf(pawnIndexNum);
    ++pawnsOnIt[square];
    if constexpr (kKeep == Bookkeeping::kScreen) arrivedAt[pawnIndexNum] = ++arrivals;
  }
  void Leave(int square, int pawnIndexNum) {
    if ((occupants[square] & BitOf(pawnIndexNum)) == 0) return;
    occupants[square] &= static_cast<PawnBits>(~BitOf(pawnIndexNum));
    --pawnsOnIt[square];
  }

  // The step counts of the seat's four pawns, pawn n in byte n.
  uint32_t SeatCounts(int seat) const {
    static_assert(std::endian::native == std::endian::little, "pawn n is read from byte n");
    uint32_t counts = 0;
    std::memcpy(&counts, &TotalStepsCount[SeatShift(seat)], sizeof counts);
    return counts;
  }

  // The six count of the group the seat belongs to.
  int& SixCount(int seat) { return seat == 1 ? MytempSixes : OthertempSixes; }

  bool operator==(const MatchState&) const = default;
};

}  // namespace rules
