// One throw of a match as it was played: who threw, the face, and the pawn it moved. The list of
// them is the match's history, enough to compare two runs or replay one.
#pragma once

namespace rules {

struct PlayedThrow {
  int seat = 0;
  int face = 0;
  int pawn = -1;        // 0..3 within the seat, -1 while (or when) no pawn moved with it
  bool forced = false;  // the face was set by a script or a test, not drawn
  // The turn timer of an online match ran out before it, which clears both six counts.
  bool timedOut = false;

  bool operator==(const PlayedThrow&) const = default;
};

}  // namespace rules
