// The board's drawing data: grid cells of the ring, the lanes, the end squares and the yards.
#include "match/rules/Board.h"

namespace rules {

namespace {

// The ring, clockwise from seat 1's start square (bottom arm, left column, going up). Seat 1's
// yard is bottom left, seat 2's top left, seat 3's top right and seat 4's bottom right.
constexpr std::array<Cell, kRingLength> kRing = {{
    {6, 13}, {6, 12}, {6, 11}, {6, 10}, {6, 9},  {5, 8},  {4, 8},  {3, 8},  {2, 8},
    {1, 8},  {0, 8},  {0, 7},  {0, 6},  {1, 6},  {2, 6},  {3, 6},  {4, 6},  {5, 6},
    {6, 5},  {6, 4},  {6, 3},  {6, 2},  {6, 1},  {6, 0},  {7, 0},  {8, 0},  {8, 1},
    {8, 2},  {8, 3},  {8, 4},  {8, 5},  {9, 6},  {10, 6}, {11, 6}, {12, 6}, {13, 6},
    {14, 6}, {14, 7}, {14, 8}, {13, 8}, {12, 8}, {11, 8}, {10, 8}, {9, 8},  {8, 9},
    {8, 10}, {8, 11}, {8, 12}, {8, 13}, {8, 14}, {7, 14}, {6, 14},
}};

// Each seat's lane of five squares towards the centre, then its end square in the centre.
constexpr std::array<std::array<Cell, kLaneLength + 1>, kSeats> kLanes = {{
    {{{7, 13}, {7, 12}, {7, 11}, {7, 10}, {7, 9}, {7, 8}}},
    {{{1, 7}, {2, 7}, {3, 7}, {4, 7}, {5, 7}, {6, 7}}},
    {{{7, 1}, {7, 2}, {7, 3}, {7, 4}, {7, 5}, {7, 6}}},
    {{{13, 7}, {12, 7}, {11, 7}, {10, 7}, {9, 7}, {8, 7}}},
}};

// The top-left cell of each seat's 6 × 6 yard, and the four pawn spots inside a yard.
constexpr std::array<Cell, kSeats> kYardCorners = {{{0, 9}, {0, 0}, {9, 0}, {9, 9}}};
constexpr std::array<Cell, kPawnsPerSeat> kYardSpots = {{{1, 1}, {4, 1}, {1, 4}, {4, 4}}};

constexpr int kStackStep = 6;
constexpr int kStackSlots = 4;

}  // namespace

Cell Board::Position(int square) {
  if (square < kRingLength) return kRing[square];
  const int lane = square - kRingLength;
  return kLanes[lane / (kLaneLength + 1)][lane % (kLaneLength + 1)];
}

Cell Board::YardSpot(int seat, int pawn) {
  const Cell corner = kYardCorners[seat - 1];
  const Cell spot = kYardSpots[pawn];
  return {corner.column + spot.column, corner.row + spot.row};
}

int Board::StackOffset(int pawnsAlready) {
  return pawnsAlready < kStackSlots ? pawnsAlready * kStackStep : 0;
}

}  // namespace rules
