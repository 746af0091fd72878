// The rule state of one pawn, read out of the match state: yard, step count, whether it may be
// played, arrival.
#pragma once

#include <cstdint>

namespace rules {

struct PawnRecord {
  // In the yard. A captured pawn keeps its TotalStepsCount there until it leaves the yard again.
  bool ishome = true;
  // Squares walked since the pawn last left the yard: its index on its path, 0..56.
  int8_t TotalStepsCount = 0;
  // May be played with the current throw, as the seat's last refresh left it.
  bool canmove = false;
  // The highlight marker: a pawn is moved only while it is offered.
  bool highlighted = false;
  // On its end square.
  bool Winner = false;

  bool operator==(const PawnRecord&) const = default;
};

}  // namespace rules
