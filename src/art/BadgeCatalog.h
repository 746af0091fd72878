// The rank badges shown beside a player's picture: how many there are and how each one looks.
#pragma once

#include <array>
#include <cstdint>

namespace art {

// Describes the badges as plain data and draws nothing itself. A style names a body shape, a
// metal, an enamel colour, a sign and a set of optional trims, and the drawing code reads those
// values to choose paths, colours and the size of the emblem. A badge is known by its place in the
// table, so inserting an entry renumbers those after it. A new shape needs its own case in
// BodyExtent and BodyPath, while FaceScale and SignY have a fallback for it.
enum class BadgeShape { kShield, kMedal, kStar, kHexagon, kDiamond };
// Selects three tones in MetalOf. The order here is no measure of rank: badges 16 to 19 are
// platinum, while 20 and 21 are gold again.
enum class BadgeMetal { kBronze, kSilver, kGold, kPlatinum };
// The sign on the enamel face.
enum class BadgeSign { kChevron, kTwoChevrons, kThreeChevrons, kStar, kGem };

// Adornments, drawn round the emblem.
struct BadgeTrims {
  // The table names its trims in the order of these fields, as C++ requires of designated
  // initialisers, so reordering the fields stops entries compiling. A trim left out keeps its
  // default of off or zero.
  bool ribbon = false;  // two tails hanging below
  bool laurel = false;
  bool wings = false;
  bool crown = false;
  // With a crown there are just two places, one on each side of it, so the styles that have both
  // use 2.
  int stars = 0;      // small stars in an arc above, or beside the crown when there is one
  bool rays = false;  // a burst of light behind everything
};

// Table entries fill these fields by position, so a new field goes last, with a default, unless
// the whole table changes with it.
struct BadgeStyle {
  BadgeShape shape;
  BadgeMetal metal;  // frame, sign and laurel
  // Also the base colour of the ribbon, the gem sign and the jewel in the crown.
  uint32_t face;     // 0xRRGGBB of the enamel inside the frame
  BadgeSign sign;
  BadgeTrims trims;
};

// Badge N is rank N. Each changes shape from the one before, and the metal and trims grow grander
// towards the last.
inline constexpr std::array kBadgeStyles = {
    BadgeStyle{BadgeShape::kShield, BadgeMetal::kBronze, 0x2FA38F, BadgeSign::kChevron, {}},
    BadgeStyle{
        BadgeShape::kMedal, BadgeMetal::kBronze, 0xD9553F, BadgeSign::kStar, {.ribbon = true}},
    BadgeStyle{BadgeShape::kShield, BadgeMetal::kBronze, 0x3A6FC4, BadgeSign::kTwoChevrons, {}},
    BadgeStyle{BadgeShape::kStar, BadgeMetal::kBronze, 0x8B5CF6, BadgeSign::kGem, {}},
    BadgeStyle{BadgeShape::kHexagon,
               BadgeMetal::kBronze,
               0x2FBF71,
               BadgeSign::kThreeChevrons,
               {.ribbon = true}},
    BadgeStyle{BadgeShape::kShield, BadgeMetal::kSilver, 0x3A86F0, BadgeSign::kChevron, {}},
    BadgeStyle{
        BadgeShape::kMedal, BadgeMetal::kSilver, 0xEF4B55, BadgeSign::kStar, {.ribbon = true}},
    BadgeStyle{BadgeShape::kDiamond, BadgeMetal::kSilver, 0x1FA69E, BadgeSign::kTwoChevrons, {}},
    BadgeStyle{BadgeShape::kStar, BadgeMetal::kSilver, 0x3A86F0, BadgeSign::kGem, {.stars = 1}},
    BadgeStyle{BadgeShape::kShield,
               BadgeMetal::kSilver,
               0x8B5CF6,
               BadgeSign::kThreeChevrons,
               {.laurel = true}},
    BadgeStyle{
        BadgeShape::kHexagon, BadgeMetal::kGold, 0xEF4B55, BadgeSign::kStar, {.ribbon = true}},
    BadgeStyle{BadgeShape::kShield,
               BadgeMetal::kGold,
               0x2A6FDB,
               BadgeSign::kTwoChevrons,
               {.laurel = true}},
    BadgeStyle{BadgeShape::kMedal,
               BadgeMetal::kGold,
               0x2FBF71,
               BadgeSign::kGem,
               {.ribbon = true, .stars = 3}},
    BadgeStyle{BadgeShape::kStar, BadgeMetal::kGold, 0xEF4B55, BadgeSign::kGem, {.laurel = true}},
    BadgeStyle{BadgeShape::kShield,
               BadgeMetal::kGold,
               0x7B3FD4,
               BadgeSign::kThreeChevrons,
               {.wings = true}},
    BadgeStyle{BadgeShape::kDiamond,
               BadgeMetal::kGold,
               0x1FA69E,
               BadgeSign::kStar,
               {.ribbon = true, .laurel = true}},
    BadgeStyle{
        BadgeShape::kMedal, BadgeMetal::kPlatinum, 0x2A6FDB, BadgeSign::kStar, {.wings = true}},
    BadgeStyle{BadgeShape::kHexagon,
               BadgeMetal::kPlatinum,
               0xE0386B,
               BadgeSign::kGem,
               {.laurel = true, .stars = 3}},
    BadgeStyle{
        BadgeShape::kShield, BadgeMetal::kPlatinum, 0x7B3FD4, BadgeSign::kStar, {.crown = true}},
    BadgeStyle{BadgeShape::kStar,
               BadgeMetal::kPlatinum,
               0x14A3C7,
               BadgeSign::kGem,
               {.wings = true, .stars = 3}},
    BadgeStyle{BadgeShape::kDiamond,
               BadgeMetal::kGold,
               0xE0386B,
               BadgeSign::kGem,
               {.laurel = true, .crown = true}},
    BadgeStyle{BadgeShape::kMedal,
               BadgeMetal::kGold,
               0x2A6FDB,
               BadgeSign::kStar,
               {.ribbon = true, .wings = true, .crown = true}},
    BadgeStyle{BadgeShape::kShield,
               BadgeMetal::kPlatinum,
               0xE0386B,
               BadgeSign::kThreeChevrons,
               {.laurel = true, .wings = true, .crown = true}},
    BadgeStyle{BadgeShape::kHexagon,
               BadgeMetal::kGold,
               0x7B3FD4,
               BadgeSign::kGem,
               {.ribbon = true, .laurel = true, .wings = true, .crown = true}},
    BadgeStyle{BadgeShape::kStar,
               BadgeMetal::kPlatinum,
               0x2A6FDB,
               BadgeSign::kGem,
               {.laurel = true, .wings = true, .crown = true, .stars = 2}},
    BadgeStyle{
        BadgeShape::kShield,
        BadgeMetal::kGold,
        0xE0386B,
        BadgeSign::kGem,
        {.ribbon = true, .laurel = true, .wings = true, .crown = true, .stars = 2, .rays = true}},
};

// Follows the table, whose length is deduced from its entries: 26 of them give badge numbers 0 to
// 25. The cast makes it an int, like the badge argument of DrawBadge.
inline constexpr int kBadgeCount = static_cast<int>(kBadgeStyles.size());

}  // namespace art
