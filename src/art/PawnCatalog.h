// The pawn sets the shop sells: how many there are, how each one looks and the four colours.
#pragma once

#include <array>

#include "art/Palette.h"
#include "engine/Geometry.h"

namespace art {

enum class PawnShape { kPin, kSlimPin, kCone, kChess, kBowling, kPeg, kPuck };
enum class PawnTrim { kNone, kStar, kRings, kGem, kCrown, kHeart, kBand };
enum class PawnFinish { kGlossy, kMatte, kMetal };

struct PawnSet {
  const char* name;
  PawnShape shape;
  PawnTrim trim;
  PawnFinish finish;
};

// Set 0 is the game's default look. Shop item N shows kPawnSets[N].
inline constexpr std::array kPawnSets = {
    PawnSet{"Classic", PawnShape::kPin, PawnTrim::kNone, PawnFinish::kGlossy},
    PawnSet{"Star", PawnShape::kPin, PawnTrim::kStar, PawnFinish::kGlossy},
    PawnSet{"Ringed", PawnShape::kPin, PawnTrim::kRings, PawnFinish::kGlossy},
    PawnSet{"Royal", PawnShape::kPin, PawnTrim::kCrown, PawnFinish::kGlossy},
    PawnSet{"Jewel", PawnShape::kCone, PawnTrim::kGem, PawnFinish::kGlossy},
    PawnSet{"Token", PawnShape::kPuck, PawnTrim::kStar, PawnFinish::kGlossy},
    PawnSet{"Chess", PawnShape::kChess, PawnTrim::kNone, PawnFinish::kGlossy},
    PawnSet{"Knight", PawnShape::kChess, PawnTrim::kCrown, PawnFinish::kMetal},
    PawnSet{"Skittle", PawnShape::kBowling, PawnTrim::kRings, PawnFinish::kGlossy},
    PawnSet{"Peg", PawnShape::kPeg, PawnTrim::kNone, PawnFinish::kMatte},
    PawnSet{"Sweetheart", PawnShape::kPeg, PawnTrim::kHeart, PawnFinish::kGlossy},
    PawnSet{"Slim", PawnShape::kSlimPin, PawnTrim::kBand, PawnFinish::kMetal},
    PawnSet{"Chalk", PawnShape::kPin, PawnTrim::kNone, PawnFinish::kMatte},
    PawnSet{"Steel Star", PawnShape::kPin, PawnTrim::kStar, PawnFinish::kMetal},
    PawnSet{"Beacon", PawnShape::kCone, PawnTrim::kRings, PawnFinish::kMatte},
    PawnSet{"Coin", PawnShape::kPuck, PawnTrim::kGem, PawnFinish::kMetal},
    PawnSet{"Heart", PawnShape::kPin, PawnTrim::kHeart, PawnFinish::kGlossy},
    PawnSet{"Princess", PawnShape::kSlimPin, PawnTrim::kCrown, PawnFinish::kGlossy},
    PawnSet{"Lucky Skittle", PawnShape::kBowling, PawnTrim::kStar, PawnFinish::kMatte},
    PawnSet{"Bishop", PawnShape::kChess, PawnTrim::kGem, PawnFinish::kGlossy},
    PawnSet{"Checker", PawnShape::kPuck, PawnTrim::kRings, PawnFinish::kMatte},
};

inline constexpr int kPawnSetCount = static_cast<int>(kPawnSets.size());

// The shape a colour wears with pawn marks on, so seats tell apart without their colours.
enum class MarkShape { kCircle, kSquare, kTriangle, kDiamond };

struct PawnColour {
  const char* name;  // as in the resource path "pawns/N/name"
  engine::Color colour;
  MarkShape mark;
};

// Red and green, the pair colour-blind players mix up most, wear the two most unlike shapes.
inline constexpr std::array kPawnColours = {
    PawnColour{"yellow", palette::kYellow, MarkShape::kCircle},
    PawnColour{"green", palette::kGreen, MarkShape::kSquare},
    PawnColour{"red", palette::kRed, MarkShape::kTriangle},
    PawnColour{"blue", palette::kBlue, MarkShape::kDiamond},
};

// Every pawn picture is kPawnSize units; the middle of its base, kPawnFoot, is the point to put
// on the centre of the square it stands on.
inline constexpr engine::Vec2 kPawnSize{100, 140};
inline constexpr engine::Vec2 kPawnFoot{50, 118};

}  // namespace art
