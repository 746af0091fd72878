// Where everything sits on the 15 x 15 board grid, and how the grid sits in the board picture.
#pragma once

#include <array>

namespace art::board {

// Columns count from the left, rows from the top, both 0..14.
struct GridCell {
  int column = 0;
  int row = 0;
  bool operator==(const GridCell&) const = default;
};

inline constexpr int kGridSize = 15;
inline constexpr int kYardSize = 6;
inline constexpr int kSeats = 4;

// Every per-seat table below is indexed by seat - 1: seat 1 yellow, 2 green, 3 red, 4 blue.
inline constexpr std::array<GridCell, kSeats> kYardCorners = {{{0, 9}, {0, 0}, {9, 0}, {9, 9}}};

// Where each seat's four pawns wait, in pawn order.
inline constexpr std::array<std::array<GridCell, 4>, kSeats> kYardSpots = {{
    {{{1, 10}, {4, 10}, {1, 13}, {4, 13}}},
    {{{1, 1}, {4, 1}, {1, 4}, {4, 4}}},
    {{{10, 1}, {13, 1}, {10, 4}, {13, 4}}},
    {{{10, 10}, {13, 10}, {10, 13}, {13, 13}}},
}};

// Each seat's home lane, from the square after the ring to the one before the finish.
inline constexpr std::array<std::array<GridCell, 5>, kSeats> kHomeLanes = {{
    {{{7, 13}, {7, 12}, {7, 11}, {7, 10}, {7, 9}}},
    {{{1, 7}, {2, 7}, {3, 7}, {4, 7}, {5, 7}}},
    {{{7, 1}, {7, 2}, {7, 3}, {7, 4}, {7, 5}}},
    {{{13, 7}, {12, 7}, {11, 7}, {10, 7}, {9, 7}}},
}};

// Start squares are safe as well as the star squares.
inline constexpr std::array<GridCell, kSeats> kStartSquares = {{{6, 13}, {1, 6}, {8, 1}, {13, 8}}};
inline constexpr std::array<GridCell, 4> kStarSquares = {{{2, 8}, {6, 2}, {12, 6}, {8, 12}}};

// Where finished pawns stand, inside the finish triangle of their seat's colour.
inline constexpr std::array<GridCell, kSeats> kFinishCells = {{{7, 8}, {6, 7}, {7, 6}, {8, 7}}};

// The 3 x 3 finish block in the middle of the grid.
inline constexpr int kCentreFirst = 6;
inline constexpr int kCentreLast = 8;

// The picture is kBoardSide units square; the grid fills it inside a frame kBoardFrame wide, so
// cell (c, r) spans kBoardFrame + c * kCellSide to kBoardFrame + (c + 1) * kCellSide across.
inline constexpr double kBoardSide = 1080;
inline constexpr double kBoardFrame = 30;
inline constexpr double kCellSide = (kBoardSide - 2 * kBoardFrame) / kGridSize;

}  // namespace art::board
