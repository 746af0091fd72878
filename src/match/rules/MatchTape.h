// A match as a plain record: the session figures that shape it, its die seed and every throw in
// order. Enough to rebuild the match exactly (MatchReplay), and written as text so that a match
// in progress can be kept in the store and a finished one kept for watching again.
#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "match/rules/PlayedThrow.h"

namespace rules {

enum class MatchMode : uint8_t {
  kLocal,     // people share the device
  kComputer,  // against the computer's move priority
  kOnline,    // against the simulated online opponent
};

struct MatchTape {
  int players = 2;  // 2, 3 or 4
  MatchMode mode = MatchMode::kLocal;
  // Seats played by the computer's move priority, in seat order.
  std::vector<int> computerSeats{};
  // The opponent's figures: the computer character (1..) or the online opponent's entry, and the
  // online entry fee; 0 where the mode has none.
  int opponent = 0;
  int bet = 0;
  uint64_t seed = 0;  // the die's seed
  std::vector<PlayedThrow> throws{};

  bool operator==(const MatchTape&) const = default;
};

struct TapeReading {
  std::optional<MatchTape> tape{};  // empty when the text was refused
  std::string error{};              // why, naming the line
};

// One header line per figure, then one line per throw: "seat face pawn", the pawn "-" when none
// moved, and " forced" after a face set by a script or a test.
std::string WriteTape(const MatchTape& tape);
// Refuses, with the reason, text that WriteTape could not have written: an unknown version, a
// missing or repeated figure, a number out of its range, a line it cannot read. It checks the
// form only; whether the rules allow the throws is ReplayTape's to say.
TapeReading ReadTape(std::string_view text);

}  // namespace rules
