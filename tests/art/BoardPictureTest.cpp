// Boards: every coloured square where the layout puts it, plain track elsewhere, any aspect.
#include <gtest/gtest.h>

#include <vector>

#include "art/BoardCatalog.h"
#include "art/BoardLayout.h"
#include "art/BoardPicture.h"
#include "art/Drawing.h"
#include "art/PixelColours.h"
#include "art/VectorPicture.h"

namespace art {
namespace {

using board::GridCell;
using engine::Color;

// Half the natural size, so a cell is 34 pixels.
constexpr int kPixels = 540;
constexpr double kScale = kPixels / board::kBoardSide;

engine::Bitmap Board(int board, int width = kPixels, int height = kPixels) {
  return VectorPicture({board::kBoardSide, board::kBoardSide},
                       [board](cairo_t* cr, double w, double h) { DrawBoard(cr, board, w, h); })
      .Render(width, height);
}

// The pixel at (across, down) cells into `cell`, 0.5 being its centre.
uint32_t At(const engine::Bitmap& bitmap, GridCell cell, double across = 0.5, double down = 0.5) {
  const double x = board::kBoardFrame + (cell.column + across) * board::kCellSide;
  const double y = board::kBoardFrame + (cell.row + down) * board::kCellSide;
  return bitmap.At(static_cast<int>(x * kScale), static_cast<int>(y * kScale));
}

// Seat-coloured but possibly lightened by a board's texture or shading.
void ExpectSeatColour(uint32_t pixel, int seat, const char* what, int board) {
  EXPECT_EQ(pixels::NearestSeat(pixel), seat)
      << what << " of seat " << seat + 1 << ", board " << board;
  EXPECT_LT(pixels::Distance(pixel, palette::kSeatColours[seat]), 110)
      << what << " of seat " << seat + 1 << ", board " << board;
}

// Written out from the rules rather than read from the layout, so a slip in either shows.
TEST(BoardPictureTest, ClassicBoardShowsEachSeatColourOnItsOwnCells) {
  struct Case {
    GridCell cell;
    int seat;  // 0..3 for seats 1..4
  };
  const Case cases[] = {
      {{0, 14}, 0},  {{5, 9}, 0}, {{7, 13}, 0}, {{7, 9}, 0}, {{7, 8}, 0},
      {{0, 0}, 1},   {{5, 5}, 1}, {{1, 7}, 1},  {{5, 7}, 1}, {{6, 7}, 1},
      {{14, 0}, 2},  {{9, 5}, 2}, {{7, 1}, 2},  {{7, 5}, 2}, {{7, 6}, 2},
      {{14, 14}, 3}, {{9, 9}, 3}, {{13, 7}, 3}, {{9, 7}, 3}, {{8, 7}, 3},
  };
  const engine::Bitmap bitmap = Board(0);
  for (const auto& [cell, seat] : cases) {
    EXPECT_LT(pixels::Distance(At(bitmap, cell), palette::kSeatColours[seat]), 3)
        << "cell " << cell.column << "," << cell.row << " should be seat " << seat + 1;
  }
}

TEST(BoardPictureTest, EveryBoardKeepsTheSeatColoursInPlace) {
  for (int b = 0; b < kBoardCount; ++b) {
    const engine::Bitmap bitmap = Board(b);
    for (int seat = 0; seat < board::kSeats; ++seat) {
      ExpectSeatColour(At(bitmap, board::kYardCorners[seat]), seat, "yard", b);
      for (const GridCell cell : board::kHomeLanes[seat])
        ExpectSeatColour(At(bitmap, cell), seat, "lane", b);
      // Off the arrow, which fills the middle of the square.
      ExpectSeatColour(At(bitmap, board::kStartSquares[seat], 0.15, 0.15), seat, "start", b);
      ExpectSeatColour(At(bitmap, board::kFinishCells[seat]), seat, "finish", b);
      for (const GridCell spot : board::kYardSpots[seat]) {
        // The spot's floor, between its pale centre and its dark lip.
        ExpectSeatColour(At(bitmap, spot, 0.5 + 0.28, 0.55), seat, "pawn spot", b);
      }
    }
  }
}

TEST(BoardPictureTest, PawnSpotsSitOnAnEmptyFieldInsideEachYard) {
  for (int b = 0; b < kBoardCount; ++b) {
    const BoardStyle& style = kBoardStyles[b];
    const engine::Bitmap bitmap = Board(b);
    for (int seat = 0; seat < board::kSeats; ++seat) {
      const Color field =
          Mix(Color::Rgb(style.field), palette::kSeatColours[seat], style.fieldTint);
      const GridCell corner = board::kYardCorners[seat];
      // The middle of the yard, between the four spots, and the cells beside each spot.
      for (const auto& [cell, across] :
           {std::pair{GridCell{corner.column + 2, corner.row + 2}, 1.0},
            std::pair{GridCell{corner.column + 2, corner.row + 1}, 0.5},
            std::pair{GridCell{corner.column + 3, corner.row + 4}, 0.5}}) {
        EXPECT_LT(pixels::Distance(At(bitmap, cell, across, across), field), 4)
            << "board " << b << ", seat " << seat + 1;
      }
      for (const GridCell spot : board::kYardSpots[seat])
        EXPECT_GT(pixels::Distance(At(bitmap, spot), field), 40) << "board " << b;
    }
  }
}

// How many pixels of the middle half of a cell stray from the colour.
int StrayPixels(const engine::Bitmap& bitmap, GridCell cell, Color colour) {
  int stray = 0;
  for (double down = 0.25; down < 0.75; down += 0.05) {
    for (double across = 0.25; across < 0.75; across += 0.05)
      stray += pixels::Distance(At(bitmap, cell, across, down), colour) > 20;
  }
  return stray;
}

TEST(BoardPictureTest, SafeSquaresCarryAMarkAndPlainSquaresStayPlain) {
  const std::vector<GridCell> plain = {{0, 6},  {0, 8},  {6, 0}, {8, 14}, {14, 6},
                                       {6, 12}, {12, 8}, {8, 2}, {2, 6},  {6, 10}};
  for (int b = 0; b < kBoardCount; ++b) {
    const Color track = Color::Rgb(kBoardStyles[b].track);
    const engine::Bitmap bitmap = Board(b);
    for (const GridCell cell : plain)
      EXPECT_EQ(StrayPixels(bitmap, cell, track), 0)
          << "board " << b << " cell " << cell.column << "," << cell.row;
    for (const GridCell cell : board::kStarSquares) {
      EXPECT_GT(StrayPixels(bitmap, cell, track), 8)
          << "board " << b << " has no mark on " << cell.column << "," << cell.row;
      EXPECT_LT(pixels::Distance(At(bitmap, cell, 0.1, 0.1), track), 4) << "board " << b;
    }
  }
}

TEST(BoardPictureTest, BoardsDifferInFrameOrTrack) {
  const GridCell plainCell{0, 6};
  std::vector<std::pair<uint32_t, uint32_t>> looks;
  for (int b = 0; b < kBoardCount; ++b) {
    const engine::Bitmap bitmap = Board(b);
    // Inside the frame, past its rim.
    const int frame = static_cast<int>(board::kBoardFrame * 0.6 * kScale);
    looks.emplace_back(bitmap.At(frame, kPixels / 2), At(bitmap, plainCell));
  }
  for (int a = 0; a < kBoardCount; ++a) {
    for (int b = a + 1; b < kBoardCount; ++b) {
      const double difference =
          pixels::Distance(looks[a].first, pixels::ColourOf(looks[b].first)) +
          pixels::Distance(looks[a].second, pixels::ColourOf(looks[b].second));
      EXPECT_GT(difference, 30) << "boards " << a << " and " << b << " look alike";
    }
  }
}

TEST(BoardPictureTest, StaysSquareAndCentredInAWideArea) {
  const engine::Bitmap wide = Board(0, 300, 200);
  EXPECT_EQ(wide.At(49, 100) >> 24, 0u);
  EXPECT_EQ(wide.At(250, 100) >> 24, 0u);
  EXPECT_EQ(wide.At(150, 100) >> 24, 0xFFu);
  EXPECT_EQ(wide.At(60, 100) >> 24, 0xFFu);
}

}  // namespace
}  // namespace art
