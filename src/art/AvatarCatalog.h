// The avatars the player can buy with gems: how many there are and how each character looks.
#pragma once

#include <array>
#include <cstdint>

#include "art/FaceParts.h"

namespace art {

// kPear is narrow at the top, kBulb at the bottom.
enum class AvatarHead { kRound, kWide, kApple, kBerry, kPear, kBulb, kBox, kGhost, kBlob };
// What sits on or around the head. Pointed and long ears are the body's colour with the patch
// colour inside; round, fluffy and floppy ears are the trim colour.
enum class AvatarTop {
  kNone,
  kPointyEars,
  // Built by the same routine as the pointy ears and the tufts, from different corner points.
  kPigEars,
  kBunnyEars,
  kRoundEars,
  kFluffyEars,
  kSideEars,
  // Drawn over the head, unlike the other ears, which go behind it.
  kFloppyEars,
  // In the body's colour with the patch colour inside, like the pointed ears.
  kTufts,
  kHorns,
  // Ink stalks with balls in the trim colour.
  kAntennae,
  kMane,
  // Several parts in one: pointed ears and curls of mane in the patch colour behind the head, and
  // a horn in the trim colour in front.
  kUnicorn,
  // Bumps in the body's colour under the eyes. This value also moves the face: FaceFor sets the
  // eyes at the top of the head and the mouth far below, and Character passes a larger mouth size.
  kFrogEyes,
  kLeaf,
  // Lies in front of the head, whereas the single leaf goes behind it.
  kLeafCrown
};
// What is painted on the face, in the patch colour unless said otherwise.
enum class AvatarMarking {
  kNone,
  kMuzzle,
  // Pads in the patch colour beside a pink nose, with ink whiskers.
  kWhiskers,
  kFoxCheeks,
  kPandaPatches,
  kMonkeyFace,
  // The nose itself is ink, not the patch colour. It moves the mouth down 14 units, as the snout
  // does.
  kBigNose,
  kSnout,
  kOwlFace,      // with a beak in the trim colour, instead of a mouth
  kPenguinFace,  // the same
  // A panel behind the eyes, with knobs in the trim colour at the sides of the head. It moves the
  // mouth down 20 units to clear the panel and leaves out the blush.
  kScreen,
  kSpeckles,  // small round spots: orange peel, slime bubbles
  // Uses the same ten places as the speckles, but with upright ovals of 7 x 11 instead of 6 x 6
  // spots.
  kSeeds,
  // A smaller copy of the head's outline in the patch colour, with the pit in the trim colour. The
  // eyes move up to make room.
  kPit,
  // Two dots on a pale oval; the dots are the body's colour darkened with ink, so they follow the
  // body.
  kNostrils
};
// Only kPair reads the style's eyeStyle; the others draw their own shapes in fixed colours.
enum class AvatarEyes { kPair, kCyclops, kAlien, kGlow };

// One character as plain data. The table below fills it by position, so a new or moved field means
// changing every entry. The scoped enums catch a slip at compile time, but the five colours share
// one type, and two of them swapped would still compile.
struct AvatarStyle {
  // Points at a string literal in the table, so nothing has to free it.
  const char* name;
  AvatarHead head;
  AvatarTop top;
  AvatarMarking marking;
  AvatarEyes eyes;
  EyeStyle eyeStyle;  // for a pair of eyes
  MouthStyle mouth;
  // There is no alpha byte: 0xFFA94D is red 0xFF, green 0xA9, blue 0x4D.
  uint32_t body;  // colours are 0xRRGGBB
  uint32_t patch;
  // Colours the added parts, such as horns, manes, leaves, beaks and the pit. Pointed and bunny
  // ears take the body's colour instead.
  uint32_t trim;
  uint32_t backTop;  // the disc's gradient
  uint32_t backBottom;
};

// Shop item N shows kAvatarStyles[N].
inline constexpr std::array kAvatarStyles = {
    AvatarStyle{"Cat", AvatarHead::kRound, AvatarTop::kPointyEars, AvatarMarking::kWhiskers,
                AvatarEyes::kPair, EyeStyle::kBig, MouthStyle::kCat, 0xFFA94D, 0xFFF1DE, 0xFFA94D,
                0xA8DBFF, 0x4C9BE8},
    AvatarStyle{"Dog", AvatarHead::kRound, AvatarTop::kFloppyEars, AvatarMarking::kMuzzle,
                AvatarEyes::kPair, EyeStyle::kDots, MouthStyle::kLaugh, 0xD9A066, 0xFFF1DC,
                0x8A5A3B, 0xB8F0C8, 0x2FBF71},
    AvatarStyle{"Fox", AvatarHead::kRound, AvatarTop::kPointyEars, AvatarMarking::kFoxCheeks,
                AvatarEyes::kPair, EyeStyle::kHappy, MouthStyle::kSmile, 0xF47A3A, 0xFFFFFF,
                0xF47A3A, 0xA8F0E4, 0x1FA69E},
    AvatarStyle{"Bear", AvatarHead::kRound, AvatarTop::kRoundEars, AvatarMarking::kMuzzle,
                AvatarEyes::kPair, EyeStyle::kDots, MouthStyle::kGrin, 0xA8744F, 0xF0D2B0, 0x8F5E3C,
                0xFFF1A8, 0xFFB833},
    AvatarStyle{"Panda", AvatarHead::kRound, AvatarTop::kRoundEars, AvatarMarking::kPandaPatches,
                AvatarEyes::kPair, EyeStyle::kBig, MouthStyle::kSmile, 0xFFFFFF, 0x3A3F5C, 0x3A3F5C,
                0xD8F5A0, 0x7CC242},
    AvatarStyle{"Bunny", AvatarHead::kRound, AvatarTop::kBunnyEars, AvatarMarking::kWhiskers,
                AvatarEyes::kPair, EyeStyle::kLashes, MouthStyle::kTeeth, 0xF7F2FA, 0xFFD0E2,
                0xF7F2FA, 0xB8F0E0, 0x2FB89A},
    AvatarStyle{"Owl", AvatarHead::kRound, AvatarTop::kTufts, AvatarMarking::kOwlFace,
                AvatarEyes::kPair, EyeStyle::kBig, MouthStyle::kSmile, 0x8E6CCF, 0xE8DDFF, 0xFFB347,
                0xFFD6A8, 0xFF8A3D},
    AvatarStyle{"Frog", AvatarHead::kWide, AvatarTop::kFrogEyes, AvatarMarking::kNone,
                AvatarEyes::kPair, EyeStyle::kBig, MouthStyle::kSmile, 0x6CCB5F, 0xC9F2B0, 0x6CCB5F,
                0xFFD0E0, 0xF06EB4},
    AvatarStyle{"Penguin", AvatarHead::kRound, AvatarTop::kNone, AvatarMarking::kPenguinFace,
                AvatarEyes::kPair, EyeStyle::kDots, MouthStyle::kSmile, 0x34495E, 0xFFFFFF,
                0xFFA53D, 0xD9F2FF, 0x86BDF0},
    AvatarStyle{"Lion", AvatarHead::kRound, AvatarTop::kMane, AvatarMarking::kMuzzle,
                AvatarEyes::kPair, EyeStyle::kDots, MouthStyle::kCat, 0xF6C453, 0xFFF0C8, 0xD9782D,
                0xFFC2C2, 0xEF4B55},
    AvatarStyle{"Pig", AvatarHead::kRound, AvatarTop::kPigEars, AvatarMarking::kSnout,
                AvatarEyes::kPair, EyeStyle::kDots, MouthStyle::kSmile, 0xFFB8CA, 0xFF8FAB,
                0xFFB8CA, 0xA8DBFF, 0x3A86F0},
    AvatarStyle{"Koala", AvatarHead::kRound, AvatarTop::kFluffyEars, AvatarMarking::kBigNose,
                AvatarEyes::kPair, EyeStyle::kDots, MouthStyle::kSmile, 0xA9B3C1, 0xF5E8F0,
                0x939DAD, 0xC8F5C0, 0x45B85C},
    AvatarStyle{"Monkey", AvatarHead::kRound, AvatarTop::kSideEars, AvatarMarking::kMonkeyFace,
                AvatarEyes::kPair, EyeStyle::kBig, MouthStyle::kGrin, 0x9B6A43, 0xF3CFA2, 0x9B6A43,
                0xC8E6FF, 0x6C8CF0},
    AvatarStyle{"Unicorn", AvatarHead::kRound, AvatarTop::kUnicorn, AvatarMarking::kNone,
                AvatarEyes::kPair, EyeStyle::kLashes, MouthStyle::kSmile, 0xFFFFFF, 0xFF9BD2,
                0xFFD84A, 0xFFC8E8, 0x8AA8FF},
    AvatarStyle{"Robot", AvatarHead::kBox, AvatarTop::kAntennae, AvatarMarking::kScreen,
                AvatarEyes::kGlow, EyeStyle::kDots, MouthStyle::kGrin, 0xC9D3E0, 0x2A2E52, 0xFF8A3D,
                0xFFD6A8, 0xFF7A50},
    AvatarStyle{"Alien", AvatarHead::kBulb, AvatarTop::kAntennae, AvatarMarking::kNone,
                AvatarEyes::kAlien, EyeStyle::kDots, MouthStyle::kSmile, 0x9BE15D, 0xC9F2A0,
                0xFFD84A, 0x6C5CE0, 0x2B2578},
    AvatarStyle{"Monster", AvatarHead::kBlob, AvatarTop::kHorns, AvatarMarking::kNone,
                AvatarEyes::kCyclops, EyeStyle::kDots, MouthStyle::kFang, 0x9B6BE8, 0xC9B0FF,
                0xFFF1C2, 0xB8F2A0, 0x5BC25B},
    AvatarStyle{"Ghost", AvatarHead::kGhost, AvatarTop::kNone, AvatarMarking::kNone,
                AvatarEyes::kPair, EyeStyle::kDots, MouthStyle::kOpen, 0xFFFFFF, 0xE4E8F5, 0xFFFFFF,
                0x8FA3FF, 0x3B3F9E},
    AvatarStyle{"Slime", AvatarHead::kBlob, AvatarTop::kNone, AvatarMarking::kSpeckles,
                AvatarEyes::kPair, EyeStyle::kBig, MouthStyle::kSmile, 0x4DD9B0, 0x9FF0D8, 0x4DD9B0,
                0xFFB3D1, 0xE65DB8},
    AvatarStyle{"Apple", AvatarHead::kApple, AvatarTop::kLeaf, AvatarMarking::kNone,
                AvatarEyes::kPair, EyeStyle::kDots, MouthStyle::kSmile, 0xEF4B55, 0xFF8A8F,
                0x2FBF71, 0xFFF5C0, 0xFFD84A},
    AvatarStyle{"Orange", AvatarHead::kRound, AvatarTop::kLeaf, AvatarMarking::kSpeckles,
                AvatarEyes::kPair, EyeStyle::kHappy, MouthStyle::kGrin, 0xFFA23D, 0xE5852A,
                0x2FBF71, 0xD9C2FF, 0x8B5CF6},
    AvatarStyle{"Strawberry", AvatarHead::kBerry, AvatarTop::kLeafCrown, AvatarMarking::kSeeds,
                AvatarEyes::kPair, EyeStyle::kBig, MouthStyle::kSmile, 0xFF4F6A, 0xFFE27A, 0x3DBE5A,
                0xD6F5E0, 0x6ACF8E},
    AvatarStyle{"Avocado", AvatarHead::kPear, AvatarTop::kNone, AvatarMarking::kPit,
                AvatarEyes::kPair, EyeStyle::kDots, MouthStyle::kSmile, 0x4E8F2E, 0xD8EE8A,
                0x9A5F2E, 0xFFD9C8, 0xFF8A66},
    AvatarStyle{"Dragon", AvatarHead::kRound, AvatarTop::kHorns, AvatarMarking::kNostrils,
                AvatarEyes::kPair, EyeStyle::kHappy, MouthStyle::kFang, 0x4CB87A, 0xC9F2A8,
                0xFFD84A, 0xFFC7A0, 0xE8615A},
};

// Follows the table, so a new entry needs no second edit; valid avatar numbers run from 0 to one
// less than this. Because an item's number is its position, new characters belong at the end:
// inserting or removing one earlier would change what the later items show.
inline constexpr int kAvatarCount = static_cast<int>(kAvatarStyles.size());

}  // namespace art
