// Creating a match and the seating: which seats play and in which order the turn goes round.
#include "match/rules/MatchState.h"

namespace rules {

std::optional<MatchState> MatchState::New(int TotalPlayers) {
  if (TotalPlayers < 2 || TotalPlayers > kSeats) return std::nullopt;
  MatchState state;
  state.TotalPlayers = TotalPlayers;
  return state;
}

bool MatchState::SeatInPlay(int TotalPlayers, int seat) {
  if (seat < 1 || seat > kSeats) return false;
  if (TotalPlayers == 2) return seat == 1 || seat == 3;
  return seat <= TotalPlayers;
}

int MatchState::NextSeat(int TotalPlayers, int seat) {
  do {
    seat = seat % kSeats + 1;
  } while (!SeatInPlay(TotalPlayers, seat));
  return seat;
}

}  // namespace rules
