// The words of the replays list.
#include "replays/MatchNames.h"

#include <fmt/chrono.h>
#include <fmt/format.h>

#include <ctime>

#include "match/rules/MatchState.h"
#include "record/NumberFormat.h"

namespace replays {

namespace {

// Outside local matches the player sits at seat 1 and the opponent here, so other seats have no
// name of their own.
constexpr int kOpponentSeat = 3;

// An index outside the list gives "Opponent" instead of a read past the end, so a short or empty
// scene list still yields a name.
std::string Entry(const std::vector<std::string>& names, int index) {
  return index >= 0 && static_cast<size_t>(index) < names.size() ? names[static_cast<size_t>(index)]
                                                                 : "Opponent";
}

}  // namespace

// Takes seconds since the epoch, as the recorder's clock gives them; localtime_r fills this
// function's own tm rather than a shared one.
std::string WhenText(int64_t finishedAt) {
  const std::time_t time = static_cast<std::time_t>(finishedAt);
  std::tm local{};
  localtime_r(&time, &local);
  return fmt::format("{:%d %b %Y, %H:%M}", local);
}

std::string KindText(const SavedMatch& match) {
  switch (match.tape.mode) {
    case rules::MatchMode::kLocal:
      return fmt::format("Pass & Play, {} players", match.tape.players);
    case rules::MatchMode::kComputer:
      return "Vs Computer";
    case rules::MatchMode::kOnline:
      return fmt::format("Online, entry {}", record::WithThousands(match.tape.bet));
  }
  // Reached only by a mode outside the three cases above.
  return "";
}

std::string SeatName(const SavedMatch& match, int seat, const OpponentNames& names) {
  if (seat == 1) return match.player;
  if (match.tape.mode == rules::MatchMode::kLocal || seat != kOpponentSeat)
    return fmt::format("Player {}", seat);
  // Computer opponents count from 1 but the list from 0: opponent 2 reads entry 1, and opponent 0
  // becomes index -1, which falls back to "Opponent". Online opponents index their list directly.
  if (match.tape.mode == rules::MatchMode::kComputer)
    return Entry(names.computer, match.tape.opponent - 1);
  return Entry(names.online, match.tape.opponent);
}

std::string PlayersText(const SavedMatch& match, const OpponentNames& names) {
  if (match.tape.mode != rules::MatchMode::kLocal)
    return fmt::format("{} vs {}", match.player, SeatName(match, kOpponentSeat, names));
  std::string text;
  for (int seat = 1; seat <= rules::kSeats; ++seat) {
    if (!rules::MatchState::SeatInPlay(match.tape.players, seat)) continue;
    // The text is still empty at the first seat in play, so no comma leads the list.
    if (!text.empty()) text += ", ";
    text += SeatName(match, seat, names);
  }
  return text;
}

std::string WinnerName(const SavedMatch& match, const OpponentNames& names) {
  return SeatName(match, match.winner, names);
}

}  // namespace replays
