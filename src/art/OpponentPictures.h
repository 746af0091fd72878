// The simulated opponents' pictures: a friendly cartoon person for every number, no two alike.
#pragma once

#include <cairo.h>

#include "art/FaceParts.h"

namespace art {

inline constexpr int kOpponentPictureCount = 240;
// Picture N is served as "Profile_images/N", beside the player's own "Profile_images/user".
inline constexpr char kOpponentPicturePrefix[] = "Profile_images/";

enum class HairStyle {
  kCrop,
  kSidePart,
  kSpiky,
  kCurly,
  kLong,
  kBob,
  kPonytail,
  kBun,
  kShaved,
  kQuiff,
  kPigtails
};
enum class Accessory {
  kNone,
  kRoundGlasses,
  kSquareGlasses,
  kSunglasses,
  kCap,
  kBeanie,
  kHeadphones,
  kEarrings,
  kBow
};
enum class FaceDetail { kNone, kFreckles, kMoustache, kBeard };

// What a portrait shows. The colours are indices into the portrait palettes.
struct PortraitLook {
  int background;
  int skin;
  HairStyle hair;
  int hairColour;
  EyeStyle eyes;
  MouthStyle mouth;
  Accessory accessory;
  int shirt;
  FaceDetail faceDetail;

  friend bool operator==(const PortraitLook&, const PortraitLook&) = default;
};

// Each feature steps through its choices at its own pace, coprime with the number of choices, so
// consecutive numbers change every feature. Two numbers share a feature only when they differ by
// a multiple of its number of choices; five features have pairwise coprime counts any three of
// which multiply past kOpponentPictureCount, so any two numbers differ in at least three of them.
// `number` is 0 to kOpponentPictureCount - 1.
PortraitLook PortraitLookOf(int number);

// A round picture, centred in the area at the largest size that fits.
void DrawOpponentPicture(cairo_t* cr, int number, double width, double height);

}  // namespace art
