// The whole state of a match as a plain value: seats in play, pawns, squares, turn and six counts.
#pragma once

#include <array>
#include <cstdint>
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
  std::array<PawnRecord, kPawns> pawns{};
  std::array<SquareRecord, kSquares> squares{};

  // A match with every pawn in its yard and seat 1 to throw; players must be 2, 3 or 4.
  static std::optional<MatchState> New(int TotalPlayers);

  // 2 players: seats 1 and 3; 3 players: seats 1, 2 and 3; 4 players: all four.
  static bool SeatInPlay(int TotalPlayers, int seat);
  bool SeatInPlay(int seat) const { return SeatInPlay(TotalPlayers, seat); }
  // The seat that follows `seat` in turn order: 1 → 3 → 1, 1 → 2 → 3 → 1 or 1 → 2 → 3 → 4 → 1.
  static int NextSeat(int TotalPlayers, int seat);

  PawnRecord& Pawn(int seat, int pawn) { return pawns[PawnIndexNum(seat, pawn)]; }
  const PawnRecord& Pawn(int seat, int pawn) const { return pawns[PawnIndexNum(seat, pawn)]; }
  // The six count of the group the seat belongs to.
  int& SixCount(int seat) { return seat == 1 ? MytempSixes : OthertempSixes; }

  bool operator==(const MatchState&) const = default;
};

}  // namespace rules
