// How a saved match is told in the replays list and on the replay's status line: when it was
// played, its kind, who played and who won, with the names the match screen gives the seats.
#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "replays/SavedMatch.h"

namespace replays {

// The scene's lists of the computer characters' names (level 1 first) and of the online
// opponents' names (entry 0 first).
struct OpponentNames {
  std::vector<std::string> computer;
  std::vector<std::string> online;
};

// Local time, as "24 Dec 2026, 15:30".
std::string WhenText(int64_t finishedAt);
// "Pass & Play, 3 players", "Vs Computer" or "Online, entry 250".
std::string KindText(const SavedMatch& match);
std::string SeatName(const SavedMatch& match, int seat, const OpponentNames& names);
// "Ada vs Captain Cog", or every seat of a local match: "Ada, Player 2, Player 3".
std::string PlayersText(const SavedMatch& match, const OpponentNames& names);
std::string WinnerName(const SavedMatch& match, const OpponentNames& names);

}  // namespace replays
