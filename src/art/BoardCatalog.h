// The boards the shop sells: how many there are and how each one looks.
#pragma once

#include <array>
#include <cstdint>

namespace art {

// The mark on the safe squares.
enum class BoardStar { kFivePoint, kOutline, kSparkle, kFlower };
// The texture of the coloured yards.
enum class YardPattern { kPlain, kGlow, kStripes, kDots };
// How the four finish triangles are finished.
enum class BoardCentre { kFlat, kShaded, kRosette };

// Colours are 0xRRGGBB. The seat colours are the same on every board; a style only changes what
// lies around them, and keeps its track light or dark enough for every seat colour to stand out.
struct BoardStyle {
  const char* name;
  uint32_t frame;     // the border round the grid
  uint32_t frameRim;  // the outer edge of the border and the line round the grid
  uint32_t track;     // plain squares
  uint32_t line;      // grid lines
  uint32_t field;     // the inner field of each yard
  double fieldTint;   // how much of the seat's colour the field takes on
  uint32_t star;      // the mark on the safe squares
  BoardStar starShape;
  YardPattern yard;
  BoardCentre centre;
};

// Board 0 is the game's default look. Shop item N shows kBoardStyles[N].
inline constexpr std::array kBoardStyles = {
    BoardStyle{"Classic", 0xFFFFFF, 0x2A2E52, 0xFFFFFF, 0xB4BCCE, 0xFFFFFF, 0, 0x9AA3B8,
               BoardStar::kFivePoint, YardPattern::kPlain, BoardCentre::kFlat},
    BoardStyle{"Wood", 0xB9773C, 0x6E4220, 0xFFF1D8, 0xD9B98F, 0xFFF8EC, 0, 0xB9773C,
               BoardStar::kFivePoint, YardPattern::kGlow, BoardCentre::kShaded},
    BoardStyle{"Night", 0x1E2340, 0x0E1128, 0x2F3763, 0x4B5590, 0x3A4375, 0, 0xFFD84A,
               BoardStar::kSparkle, YardPattern::kGlow, BoardCentre::kRosette},
    BoardStyle{"Mint", 0x1FA69E, 0x0E6B66, 0xE4F8F0, 0xA8DCCF, 0xFFFFFF, 0.12, 0x3DBFAE,
               BoardStar::kFlower, YardPattern::kDots, BoardCentre::kFlat},
    BoardStyle{"Candy", 0xFF8FC4, 0xB8457D, 0xFFEDF5, 0xF2B8D4, 0xFFFFFF, 0.16, 0xF27FB4,
               BoardStar::kOutline, YardPattern::kStripes, BoardCentre::kRosette},
    BoardStyle{"Slate", 0x5B6475, 0x30364A, 0xE9ECF1, 0xBCC2CE, 0xF7F8FA, 0, 0x6E7890,
               BoardStar::kOutline, YardPattern::kPlain, BoardCentre::kShaded},
    BoardStyle{"Royal", 0x6C3FC4, 0x3A1E78, 0xF2ECFF, 0xCDBFEC, 0xFFFFFF, 0.1, 0xE0A81E,
               BoardStar::kFivePoint, YardPattern::kStripes, BoardCentre::kRosette},
    BoardStyle{"Ocean", 0x1479C9, 0x0A4177, 0xDFF1FF, 0x9FCBEE, 0xF7FBFF, 0.14, 0x4C9BDB,
               BoardStar::kSparkle, YardPattern::kDots, BoardCentre::kShaded},
    BoardStyle{"Sand", 0xE9BC70, 0x96692A, 0xFBEFD5, 0xE6CC98, 0xFFFBF0, 0, 0xD39A3F,
               BoardStar::kFlower, YardPattern::kGlow, BoardCentre::kFlat},
    BoardStyle{"Marble", 0xCFD5DF, 0x5A6478, 0xFCFCFA, 0xCDD1D8, 0xFFFFFF, 0.08, 0x8E97A8,
               BoardStar::kSparkle, YardPattern::kStripes, BoardCentre::kShaded},
    BoardStyle{"Sunset", 0xFF7F50, 0x9E3A1C, 0xFFEEE2, 0xF4C9AE, 0xFFFFFF, 0.2, 0xF08A5D,
               BoardStar::kOutline, YardPattern::kDots, BoardCentre::kRosette},
    BoardStyle{"Forest", 0x2F6B3F, 0x173820, 0xEDF5E2, 0xC4DBB3, 0xFFFFFF, 0.1, 0x5E9A55,
               BoardStar::kFlower, YardPattern::kStripes, BoardCentre::kShaded},
};

inline constexpr int kBoardCount = static_cast<int>(kBoardStyles.size());

}  // namespace art
