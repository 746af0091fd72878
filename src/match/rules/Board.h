// The board: the 15 × 15 grid, the square of every index of each seat's 57-square path, safe
// squares, end squares and the yard spots.
#pragma once

#include <array>
#include <cstdint>

namespace rules {

inline constexpr int kSeats = 4;
inline constexpr int kPawnsPerSeat = 4;
inline constexpr int kPawns = kSeats * kPawnsPerSeat;
inline constexpr int kPathLength = 57;
inline constexpr int kEndIndex = kPathLength - 1;
inline constexpr int kBoardCells = 15;
// The ring of squares every seat walks round; a seat enters it 13 squares after the seat before.
inline constexpr int kRingLength = 52;
inline constexpr int kRingOffset = 13;
// The last index on the ring; from 51 on a seat walks its own lane to its own end square.
inline constexpr int kLastRingIndex = 50;
inline constexpr int kLaneLength = 5;
inline constexpr int kSquares = kRingLength + kSeats * (kLaneLength + 1);
// Safe squares on the ring, counted from each seat's start square: the start square itself and
// the square eight ahead of it.
inline constexpr std::array<int, 2> kSafeRingIndexes = {0, 8};

struct Cell {
  int column = 0;
  int row = 0;
  bool operator==(const Cell&) const = default;
};

namespace detail {

// 64 wide, past the 57 indexes, so that a seat's row is found with a shift and a look past the
// end square (a count of 56 and a six) reads square 0 instead of another row.
using Path = std::array<uint8_t, 64>;

// Seat n enters the ring 13 squares after seat n-1 and leaves it after index 50 for its own lane,
// numbered after the ring: lane squares first, its end square last.
constexpr std::array<Path, kSeats> BuildPaths() {
  std::array<Path, kSeats> paths{};
  for (int seat = 0; seat < kSeats; ++seat) {
    for (int index = 0; index <= kLastRingIndex; ++index)
      paths[seat][index] = static_cast<uint8_t>((seat * kRingOffset + index) % kRingLength);
    for (int index = kLastRingIndex + 1; index < kPathLength; ++index)
      paths[seat][index] =
          static_cast<uint8_t>(kRingLength + seat * (kLaneLength + 1) + index - kLastRingIndex - 1);
  }
  return paths;
}

constexpr std::array<bool, kSquares> BuildProtected() {
  std::array<bool, kSquares> safe{};
  for (int seat = 0; seat < kSeats; ++seat)
    for (const int index : kSafeRingIndexes)
      safe[(seat * kRingOffset + index) % kRingLength] = true;
  return safe;
}

constexpr std::array<bool, kSquares> BuildEndPoints() {
  std::array<bool, kSquares> end{};
  for (int seat = 0; seat < kSeats; ++seat)
    end[kRingLength + seat * (kLaneLength + 1) + kLaneLength] = true;
  return end;
}

// Every seat enters the ring a whole number of safe-square spacings after the one before, so one
// mask of path indexes serves all their paths; the build fails if a board breaks that.
constexpr uint64_t BuildProtectedIndexes() {
  const auto paths = BuildPaths();
  const auto safe = BuildProtected();
  uint64_t indexes = 0;
  for (int index = 0; index < kPathLength; ++index)
    if (safe[paths[0][index]]) indexes |= uint64_t{1} << index;
  for (const Path& path : paths)
    for (int index = 0; index < kPathLength; ++index)
      if (safe[path[index]] != ((indexes >> index & 1) != 0)) throw "seats differ in safe indexes";
  return indexes;
}

}  // namespace detail

class Board {
 public:
  // The square at `index` (0..56) of the path of `seat` (1..4); 57..63 read square 0.
  static constexpr int Square(int seat, int index) { return kPaths[seat - 1][index]; }
  // Safe square: no capture happens on it.
  static constexpr bool ProtectedPlace(int square) { return kProtected[square]; }
  // The end square of one seat.
  static constexpr bool EndPoint(int square) { return kEndPoints[square]; }
  // Whether index `index` of a path is a safe square; the same for every seat's path.
  static constexpr bool ProtectedIndex(int index) { return (kProtectedIndexes >> index & 1) != 0; }
  // Where the square is drawn: column and row on the 15 × 15 grid, row 0 at the top.
  static Cell Position(int square);
  // Where a pawn (0..3) of a seat stands in its yard.
  static Cell YardSpot(int seat, int pawn);
  // The rightward shift, in board units, of a pawn arriving on a square that already holds
  // `pawnsAlready` pawns: pawns stand side by side, a fifth on the square's own position again.
  static int StackOffset(int pawnsAlready);

 private:
  static constexpr auto kPaths = detail::BuildPaths();
  static constexpr auto kProtected = detail::BuildProtected();
  static constexpr auto kEndPoints = detail::BuildEndPoints();
  static constexpr uint64_t kProtectedIndexes = detail::BuildProtectedIndexes();
};

}  // namespace rules
