// Consistency checks of the rule state.
#include "match/rules/Invariants.h"

#include <fmt/format.h>

namespace rules {

namespace {

// Tests a match state against itself, and a move against the states on either side of it,
// answering with the first fault found or an empty string. CheckBoard compares the stored square
// counts with the occupant bits before it looks for each pawn, so both forms of the same fact are
// tested. CheckMoveYards compares yard flags pawn by pawn, so it needs a copy of the state taken
// before the move was made.
int Occurrences(const MatchState& state, int pawnIndexNum, int* lastSquare) {
  int found = 0;
  for (int square = 0; square < kSquares; ++square) {
    if ((state.occupants[square] & BitOf(pawnIndexNum)) == 0) continue;
    ++found;
    *lastSquare = square;
  }
  return found;
}

std::string CheckPawn(const MatchState& state, int index) {
  const PawnRecord pawn = state.Pawn(index);
  int square = -1;
  const int found = Occurrences(state, index, &square);
  if (pawn.ishome) {
    return found == 0
               ? ""
               : fmt::format("pawn {} is in its yard but listed on square {}", index, square);
  }
  if (pawn.TotalStepsCount < 0 || pawn.TotalStepsCount > kEndIndex)
    return fmt::format("pawn {} has count {} off its path", index, pawn.TotalStepsCount);
  const int expected = Board::Square(SeatOf(index), pawn.TotalStepsCount);
  // `square` is the last listing found, so the square alone is not enough: a pawn listed on its
  // own square and also on a lower one would pass without the count.
  if (found != 1 || square != expected) {
    return fmt::format("pawn {} at count {} belongs on square {} but is listed {} times", index,
                       pawn.TotalStepsCount, expected, found);
  }
  return "";
}

std::string CheckSquareCounts(const MatchState& state) {
  int listed = 0;
  for (int square = 0; square < kSquares; ++square) {
    const int count = state.PawnsOn(square);
    if (count != std::popcount(unsigned{state.occupants[square]}))
      return fmt::format("square {} counts {} pawns", square, count);
    listed += count;
  }
  // Seats out of play count as well, as their pawns keep the yard bit they start with: with 10 of
  // 16 yard bits set, the squares must list 6 pawns.
  const int onBoard = kPawns - std::popcount(unsigned{state.ishomeBits});
  return listed == onBoard
             ? ""
             : fmt::format("squares list {} pawns but {} stand on the board", listed, onBoard);
}

}  // namespace

std::string CheckBoard(const MatchState& state) {
  if (std::string broken = CheckSquareCounts(state); !broken.empty()) return broken;
  for (int index = 0; index < kPawns; ++index)
    if (std::string broken = CheckPawn(state, index); !broken.empty()) return broken;
  return "";
}

std::string CheckMoveYards(const MatchState& before, const MatchState& after,
                           const MoveResult& move) {
  const int mover = PawnIndexNum(move.seat, move.pawn);
  for (int index = 0; index < kPawns; ++index) {
    // The mover may leave its own yard, so its flag is not compared.
    if (index == mover) continue;
    const bool wasHome = before.Pawn(index).ishome;
    const bool isHome = after.Pawn(index).ishome;
    const bool sentHome = !wasHome && isHome;
    const bool expected = index == move.victim;
    if (sentHome != expected) {
      return expected ? fmt::format("the capture of pawn {} did not send it home", index)
                      : fmt::format("pawn {} went home without being captured", index);
    }
    if (!sentHome && wasHome != isHome)
      return fmt::format("pawn {} left its yard during another pawn's move", index);
  }
  if (move.captured() && SeatOf(move.victim) == move.seat)
    return fmt::format("pawn {} captured a pawn of its own seat", mover);
  return "";
}

}  // namespace rules
