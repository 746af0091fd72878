// The board: 57-square paths, shared squares, safe and end squares, seating.
#include <gtest/gtest.h>

#include <set>

#include "match/rules/Board.h"
#include "match/rules/MatchState.h"

namespace rules {
namespace {

// The board tests walk through every seat, path index and square and check the layout as a whole,
// without playing a match. A path index is counted from a seat's own start, while a square number
// is common to all seats, so Board::Square is what lets paths be compared. Several tests gather
// results in a set, where a duplicate shows up as a size that is too small.
TEST(BoardTest, EveryPathHas57DistinctSquaresEndingOnItsOwnEndSquare) {
  std::set<int> endSquares;
  for (int seat = 1; seat <= kSeats; ++seat) {
    std::set<int> squares;
    for (int index = 0; index < kPathLength; ++index) squares.insert(Board::Square(seat, index));
    EXPECT_EQ(squares.size(), size_t(kPathLength)) << "seat " << seat;
    const int end = Board::Square(seat, kEndIndex);
    EXPECT_TRUE(Board::EndPoint(end));
    endSquares.insert(end);
    for (int index = 0; index < kEndIndex; ++index)
      EXPECT_FALSE(Board::EndPoint(Board::Square(seat, index))) << seat << "/" << index;
  }
  EXPECT_EQ(endSquares.size(), size_t(kSeats));
}

// A pawn captured at index 51 or beyond would wait in its yard with a count that no six frees.
TEST(BoardTest, SquaresSharedBetweenSeatsLieBelowIndex51OnEveryPath) {
  for (int seat = 1; seat <= kSeats; ++seat) {
    for (int index = 0; index < kPathLength; ++index) {
      const int square = Board::Square(seat, index);
      bool shared = false;
      for (int other = 1; other <= kSeats; ++other) {
        // The seat's own path is skipped through the loop condition; otherwise each square would
        // match itself and count as shared.
        for (int otherIndex = 0; otherIndex < kPathLength && other != seat; ++otherIndex)
          shared |= Board::Square(other, otherIndex) == square;
      }
      if (shared) {
        EXPECT_LT(index, 51) << "seat " << seat << " index " << index;
      }
    }
  }
}

TEST(BoardTest, StartSquaresAndTheSquareEightAheadAreSafe) {
  int safe = 0;
  for (int square = 0; square < kSquares; ++square) safe += Board::ProtectedPlace(square) ? 1 : 0;
  // Four seats with two safe squares each make 8, so together with the checks per seat this rules
  // out any further safe square.
  EXPECT_EQ(safe, 8);
  for (int seat = 1; seat <= kSeats; ++seat) {
    EXPECT_TRUE(Board::ProtectedPlace(Board::Square(seat, 0)));
    EXPECT_TRUE(Board::ProtectedPlace(Board::Square(seat, 8)));
    EXPECT_FALSE(Board::ProtectedPlace(Board::Square(seat, 1)));
  }
}

TEST(BoardTest, SquaresAndYardSpotsSitOnDistinctCellsOfTheGrid) {
  std::set<std::pair<int, int>> cells;
  for (int square = 0; square < kSquares; ++square) {
    const Cell cell = Board::Position(square);
    EXPECT_TRUE(cell.column >= 0 && cell.column < kBoardCells && cell.row >= 0 &&
                cell.row < kBoardCells);
    cells.insert({cell.column, cell.row});
  }
  for (int seat = 1; seat <= kSeats; ++seat)
    for (int pawn = 0; pawn < kPawnsPerSeat; ++pawn) {
      const Cell cell = Board::YardSpot(seat, pawn);
      cells.insert({cell.column, cell.row});
    }
  // Squares and yard spots share one set, so a yard spot lying on a path square would also lower
  // the count.
  EXPECT_EQ(cells.size(), size_t(kSquares + kPawns));
}

TEST(BoardTest, StackedPawnsShiftRightUntilTheFifth) {
  // Indexed by the pawns already on the square: 6 units for each up to three, then back to 0 from
  // four on.
  const int expected[] = {0, 6, 12, 18, 0, 0};
  for (int already = 0; already < 6; ++already)
    EXPECT_EQ(Board::StackOffset(already), expected[already]) << already;
}

TEST(BoardTest, SeatingAndTurnOrderFollowThePlayerCount) {
  struct Case {
    int players;
    std::vector<int> order;
  };
  // Each order repeats its first seat at the end, so the step back to seat 1 is checked too: with
  // three players, 1 to 2, 2 to 3 and 3 to 1.
  for (const Case& c : {Case{2, {1, 3, 1}}, Case{3, {1, 2, 3, 1}}, Case{4, {1, 2, 3, 4, 1}}}) {
    for (size_t i = 0; i + 1 < c.order.size(); ++i)
      EXPECT_EQ(MatchState::NextSeat(c.players, c.order[i]), c.order[i + 1]) << c.players;
  }
  EXPECT_FALSE(MatchState::SeatInPlay(2, 2));
  EXPECT_FALSE(MatchState::SeatInPlay(3, 4));
  // New gives an empty result for a player count outside 2 to 4, so callers have to test it before
  // use.
  for (const int bad : {0, 1, 5, -3}) EXPECT_FALSE(MatchState::New(bad)) << bad;
}

}  // namespace
}  // namespace rules
