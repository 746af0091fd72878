// The dice skins the shop sells: how many there are and how each one looks.
#pragma once

#include <array>
#include <cstdint>

namespace art {

enum class PipShape { kRound, kSquare, kHeart, kStar, kDiamond, kRing };

struct DiceSkin {
  const char* name;
  uint32_t top;  // 0xRRGGBB of the body's gradient, top and bottom
  uint32_t bottom;
  uint32_t pip;
  PipShape pipShape;
};

// Skins are numbered from 1, as the dice paths count them: skin K is kDiceSkins[K - 1], and skin 1
// is the game's default white die.
inline constexpr std::array kDiceSkins = {
    DiceSkin{"Classic", 0xFFFFFF, 0xE6E9F1, 0x2A2E52, PipShape::kRound},
    DiceSkin{"Ruby", 0xFF6B74, 0xD9304A, 0xFFFFFF, PipShape::kRound},
    DiceSkin{"Emerald", 0x4FD98E, 0x1F9E5A, 0xFFFFFF, PipShape::kRound},
    DiceSkin{"Sapphire", 0x5DA2FF, 0x2663D1, 0xFFFFFF, PipShape::kRound},
    DiceSkin{"Gold", 0xFFE27A, 0xF2A93B, 0x6E4220, PipShape::kRound},
    DiceSkin{"Midnight", 0x3B4272, 0x1E2340, 0xFFD84A, PipShape::kStar},
    DiceSkin{"Candy", 0xFFC2DE, 0xFF86BC, 0xFFFFFF, PipShape::kHeart},
    DiceSkin{"Mint", 0xC9F7E4, 0x7FDDBD, 0x1F5F55, PipShape::kSquare},
    DiceSkin{"Tangerine", 0xFFB066, 0xFF7A2E, 0xFFFFFF, PipShape::kDiamond},
    DiceSkin{"Grape", 0xB48CFF, 0x7B3DC4, 0xFFFFFF, PipShape::kStar},
    DiceSkin{"Charcoal", 0x5A6173, 0x2E3342, 0xFFFFFF, PipShape::kSquare},
    DiceSkin{"Ice", 0xF0FAFF, 0xBFE3F7, 0x1479C9, PipShape::kRing},
    DiceSkin{"Lime", 0xE4F77A, 0xA8D93F, 0x2F6B3F, PipShape::kRound},
    DiceSkin{"Coral", 0xFF9C8A, 0xF0645A, 0xFFFFFF, PipShape::kRing},
    DiceSkin{"Cherry", 0xC2243F, 0x7E1230, 0xFFD84A, PipShape::kHeart},
    DiceSkin{"Ivory", 0xFFF8E7, 0xEBDDBA, 0xC2243F, PipShape::kDiamond},
};

inline constexpr int kDiceSkinCount = static_cast<int>(kDiceSkins.size());

// Face 0 is the die at rest before a match's first throw: it shows a pawn instead of pips.
inline constexpr int kRestingFace = 0;
inline constexpr int kDiceFaces = 6;

}  // namespace art
