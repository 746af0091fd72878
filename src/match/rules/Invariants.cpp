// Consistency checks of the rule state.
#include "match/rules/Invariants.h"

#include <fmt/format.h>

namespace rules {

namespace {

int Occurrences(const MatchState& state, int pawnIndexNum, int* lastSquare) {
  int found = 0;
  for (int square = 0; square < kSquares; ++square) {
    const SquareRecord& record = state.squares[square];
    for (int slot = 0; slot < record.pawnsOnIt; ++slot) {
      if (record.PawnIndexes[slot] != pawnIndexNum) continue;
      ++found;
      *lastSquare = square;
    }
  }
  return found;
}

std::string CheckPawn(const MatchState& state, int index) {
  const PawnRecord& pawn = state.pawns[index];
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
  if (found != 1 || square != expected) {
    return fmt::format("pawn {} at count {} belongs on square {} but is listed {} times", index,
                       pawn.TotalStepsCount, expected, found);
  }
  return "";
}

std::string CheckSquareCounts(const MatchState& state) {
  int listed = 0;
  for (int square = 0; square < kSquares; ++square) {
    const int count = state.squares[square].pawnsOnIt;
    if (count < 0 || count > kPawns) return fmt::format("square {} counts {} pawns", square, count);
    listed += count;
  }
  int onBoard = 0;
  for (const PawnRecord& pawn : state.pawns) onBoard += pawn.ishome ? 0 : 1;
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
    if (index == mover) continue;
    const bool sentHome = !before.pawns[index].ishome && after.pawns[index].ishome;
    const bool expected = index == move.victim;
    if (sentHome != expected) {
      return expected ? fmt::format("the capture of pawn {} did not send it home", index)
                      : fmt::format("pawn {} went home without being captured", index);
    }
    if (!sentHome && before.pawns[index].ishome != after.pawns[index].ishome)
      return fmt::format("pawn {} left its yard during another pawn's move", index);
  }
  if (move.captured() && SeatOf(move.victim) == move.seat)
    return fmt::format("pawn {} captured a pawn of its own seat", mover);
  return "";
}

}  // namespace rules
