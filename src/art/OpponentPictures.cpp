// The simulated opponents' pictures: a friendly cartoon person for every number, no two alike.
#include "art/OpponentPictures.h"

#include <array>
#include <cmath>
#include <cstdint>
#include <functional>
#include <utility>

#include "art/Drawing.h"
#include "art/Palette.h"
#include "art/UiPictures.h"

namespace art {

namespace {

using engine::Color;

// Turns a picture number into a set of features by modular stepping through fixed tables, then
// paints a head-and-shoulders portrait from back to front over a gradient disc. Nothing is random
// or stored, so a number gives the same picture each time. The paint order carries the layering:
// later shapes hide the edges of earlier ones, and hats also change how the hair is built. Some
// helpers work in canvas units and others around the head's centre through AroundHead, so check
// which applies before moving a shape.
constexpr double kUnits = 256;
constexpr double kInkWidth = 7;
// The head is an ellipse; hair and hats are drawn around its centre.
constexpr double kHeadX = 128, kHeadY = 116, kHeadRx = 54, kHeadRy = 60;
constexpr FaceLayout kFace{kHeadX, 122, 22, 7, 155};
constexpr double kMouthWidth = 30;

struct Backdrop {
  uint32_t top;  // 0xRRGGBB of the disc's gradient
  uint32_t bottom;
};

// PortraitLookOf takes its numbers modulo the sizes of these tables, so adding or removing an
// entry changes the look of many existing pictures, and reordering entries changes which picture
// gets which.
constexpr std::array<Backdrop, 13> kBackdrops = {{
    {0x9ED8FF, 0x3A86F0},
    {0xFFD9A0, 0xFF8A5C},
    {0xB0F2CC, 0x2FBF71},
    {0xDCC8FF, 0x8B5CF6},
    {0xFFF1A8, 0xFFB833},
    {0xFFBDD0, 0xEF4B7A},
    {0xA8F0F2, 0x14A3C7},
    {0xE4F590, 0x7CC242},
    {0xFFC7B0, 0xE8615A},
    {0xC8D3FF, 0x5A6FE0},
    {0xFFE0F2, 0xE08AD0},
    {0xBDF2E2, 0x1FA69E},
    {0xFFE2B8, 0xF0A050},
}};
constexpr std::array<uint32_t, 7> kSkinTones = {0xFFE3CF, 0xF8CBA6, 0xEDB38A, 0xD89A6A,
                                                0xB97A4E, 0x8E5A36, 0x6A4028};
constexpr std::array<uint32_t, 8> kHairColours = {0x2B2130, 0x5A3A26, 0x9A5F2E, 0xC2502E,
                                                  0xF2C75C, 0xC9CDD6, 0xFF7BB5, 0x5B8DEF};
// Supplies both shirt and accent. Person takes the accent three places further on, wrapping round:
// shirt 8 gets accent 1.
constexpr std::array<uint32_t, 10> kClothColours = {0xEF4B55, 0x2FBF71, 0xFFC533, 0x3A86F0,
                                                    0x8B5CF6, 0xFF8A3D, 0x1FA69E, 0xF06EB4,
                                                    0x4A5280, 0x7CC242};
// The order here, not the order of the enum, decides which number gets which style.
constexpr std::array kHairStyles = {HairStyle::kCrop,     HairStyle::kSidePart, HairStyle::kSpiky,
                                    HairStyle::kCurly,    HairStyle::kLong,     HairStyle::kBob,
                                    HairStyle::kPonytail, HairStyle::kBun,      HairStyle::kShaved,
                                    HairStyle::kQuiff,    HairStyle::kPigtails};
constexpr std::array kEyeStyles = {EyeStyle::kDots, EyeStyle::kBig,    EyeStyle::kHappy,
                                   EyeStyle::kWink, EyeStyle::kLashes, EyeStyle::kSleepy};
constexpr std::array kMouthStyles = {MouthStyle::kSmile, MouthStyle::kGrin,  MouthStyle::kLaugh,
                                     MouthStyle::kSmirk, MouthStyle::kTeeth, MouthStyle::kOpen};
constexpr std::array kAccessories = {
    Accessory::kNone,       Accessory::kRoundGlasses, Accessory::kSquareGlasses,
    Accessory::kSunglasses, Accessory::kCap,          Accessory::kBeanie,
    Accessory::kHeadphones, Accessory::kEarrings,     Accessory::kBow};
// Plain faces twice, so most faces have no detail.
constexpr std::array kFaceDetails = {FaceDetail::kNone, FaceDetail::kFreckles,
                                     FaceDetail::kMoustache, FaceDetail::kNone, FaceDetail::kBeard};

// Background 13, hair style 11, accessory 9, hair colour 8 and skin 7: pairwise coprime, and any
// three multiply past the number of pictures.
static_assert(kBackdrops.size() == 13 && kHairStyles.size() == 11 && kAccessories.size() == 9 &&
              kHairColours.size() == 8 && kSkinTones.size() == 7);
// These are the three smallest of the five sizes, so their product, 504, is the least any three
// can give.
static_assert(7 * 8 * 9 > kOpponentPictureCount);

// The choice for `number` in a list of `count`, stepping `step` places per number.
int Step(int number, int step, size_t count) {
  return static_cast<int>(static_cast<size_t>(number * step) % count);
}

// Returns a copy of the entry. The index is always below the table's size as long as the number is
// not negative.
template <typename Table>
auto Pick(const Table& table, int number, int step) {
  return table[static_cast<size_t>(Step(number, step, table.size()))];
}

// Everything drawn from here on is laid out around the centre of the head.
void AroundHead(cairo_t* cr, const std::function<void()>& draw) {
  cairo_save(cr);
  cairo_translate(cr, kHeadX, kHeadY);
  draw();
  cairo_restore(cr);
}

// The line width is in the current units, so a shape built under a scale must have that scale
// restored before this is called, or its outline comes out uneven.
void Inked(cairo_t* cr, Color fill) { OutlinedFill(cr, fill, palette::kInk, kInkWidth); }

struct Colours {
  Color skin;
  Color hair;
  Color shirt;
  Color accent;  // hats, frames, bows: another cloth colour than the shirt
};

// Where the hair meets the face: down to leftY and rightY at the temples, through (midX, midY)
// over the forehead. Heights are from the head's centre.
struct Hairline {
  // For a side parting of {12, -12, 22, -46}, the hair comes 12 below the centre on the left,
  // stops 12 above it on the right, and is highest 22 to the right of the middle.
  double leftY;
  double rightY;
  double midX;
  double midY;
};

enum class HairTop { kSmooth, kSpikes, kCurls };

// Hair over the top of the head, from the left temple over the crown to the right one, then back
// along the hairline.
void HairCap(cairo_t* cr, const Hairline& line, HairTop top) {
  // Slightly larger than the head, 59 by 66 against 54 by 60, so the hair covers the skull's
  // outline.
  constexpr double rx = kHeadRx + 5, ry = kHeadRy + 6;
  cairo_move_to(cr, -rx, line.leftY);
  if (top == HairTop::kSmooth) {
    cairo_save(cr);
    cairo_scale(cr, rx, ry);
    // cairo_arc joins the current point to the arc's start at (-59, 0) with a straight line, which
    // forms the left temple. The scale is undone before anything is stroked.
    cairo_arc(cr, 0, 0, 1, M_PI, 2 * M_PI);
    cairo_restore(cr);
  } else {
    const bool spikes = top == HairTop::kSpikes;
    BumpyArc(cr, 0, 0, rx, ry, M_PI, 2 * M_PI, spikes ? 7 : 8, spikes ? 0.3 : 0.14, spikes);
  }
  cairo_line_to(cr, rx, line.rightY);
  // Both curves have a control point level with midY beside the middle, so they meet there without
  // a kink.
  cairo_curve_to(cr, rx - 6, line.midY + 6, line.midX + 28, line.midY, line.midX, line.midY);
  cairo_curve_to(cr, line.midX - 28, line.midY, -rx + 6, line.midY + 6, -rx, line.leftY);
  cairo_close_path(cr);
}

// Adds the hair that shows around the head. Person calls this after Body and before Head, so long
// hair falls over the shirt while the face covers the middle of each shape. Styles with nothing
// behind return early and skip the shared Inked call at the end.
void HairBehind(cairo_t* cr, HairStyle style, Color hair, bool hatted) {
  switch (style) {
    case HairStyle::kCurly:
      // Without a new sub-path, the arc could be joined by a line to an earlier current point.
      cairo_new_sub_path(cr);
      BumpyArc(cr, 0, -8, kHeadRx + 18, kHeadRy + 10, M_PI * 0.8, M_PI * 2.2, 11, 0.12, false);
      cairo_close_path(cr);
      break;
    case HairStyle::kLong:
      RoundedRect(cr, {-kHeadRx - 10, -40, 2 * kHeadRx + 20, 132}, 46);
      break;
    case HairStyle::kBob:
      RoundedRect(cr, {-kHeadRx - 12, -48, 2 * kHeadRx + 24, 102}, 40);
      break;
    case HairStyle::kPonytail:
      cairo_save(cr);
      cairo_translate(cr, kHeadRx + 4, 14);
      // Turns the tail about 20 degrees anticlockwise, which swings its lower end out to the
      // right, away from the face.
      cairo_rotate(cr, -0.35);
      Ellipse(cr, {-17, -34, 34, 80});
      cairo_restore(cr);
      break;
    case HairStyle::kBun:
      // The bun sits on top of the head, where a hat goes.
      if (hatted) return;
      Circle(cr, 0, -kHeadRy - 10, 24);
      break;
    case HairStyle::kPigtails:
      for (const double side : {-1.0, 1.0}) Circle(cr, side * (kHeadRx + 14), 4, 24);
      break;
    default:
      return;
  }
  Inked(cr, hair);
}

// A wave of hair rising over the front of the head.
void QuiffPath(cairo_t* cr) {
  cairo_move_to(cr, -44, -40);
  cairo_curve_to(cr, -48, -84, 10, -104, 44, -72);
  cairo_curve_to(cr, 30, -76, 20, -70, 14, -60);
  cairo_curve_to(cr, 40, -60, 56, -46, 58, -30);
  cairo_close_path(cr);
}

void HairInFront(cairo_t* cr, HairStyle style, const Colours& colours, bool hatted) {
  const auto cap = [&](Hairline line, HairTop top) {
    // Under a hat the spikes and curls are replaced by the smooth top, so they don't stick out
    // round the crown. The hairline stays the same.
    HairCap(cr, line, hatted ? HairTop::kSmooth : top);
    Inked(cr, colours.hair);
  };
  switch (style) {
    case HairStyle::kCrop:
      return cap({-8, -8, 0, -36}, HairTop::kSmooth);
    case HairStyle::kSidePart:
      return cap({12, -12, 22, -46}, HairTop::kSmooth);
    case HairStyle::kSpiky:
      return cap({-6, -6, 0, -34}, HairTop::kSpikes);
    case HairStyle::kCurly:
      return cap({-4, -4, 0, -30}, HairTop::kCurls);
    case HairStyle::kLong:
      return cap({14, 14, 0, -44}, HairTop::kSmooth);
    case HairStyle::kBob:
      return cap({4, 4, 0, -24}, HairTop::kSmooth);
    case HairStyle::kPonytail:
    case HairStyle::kBun:
      return cap({-4, -4, 0, -38}, HairTop::kSmooth);
    case HairStyle::kShaved:
      // Stubble: the hair's colour faded into the skin, with no outline of its own.
      HairCap(cr, {-14, -14, 0, -42}, HairTop::kSmooth);
      return FillWith(cr, Mix(colours.hair, colours.skin, 0.5));
    case HairStyle::kQuiff:
      cap({-6, -6, 0, -36}, HairTop::kSmooth);
      // The wave is an extra shape over the finished cap of hair, so a hatted head simply goes
      // without it.
      if (hatted) return;
      QuiffPath(cr);
      return Inked(cr, colours.hair);
    case HairStyle::kPigtails:
      return cap({0, 0, 0, -26}, HairTop::kCurls);
  }
}

void Body(cairo_t* cr, const Colours& colours) {
  // The shirt runs down to y 300, past the 256-unit square, so its bottom edge lies outside the
  // picture.
  RoundedRect(cr, {40, 190, 176, 110}, 64);
  Inked(cr, colours.shirt);
  // A collar of lighter cloth round the neck.
  Ellipse(cr, {98, 182, 60, 30});
  Inked(cr, Mix(colours.shirt, palette::kWhite, 0.45));
  // The neck is painted over the collar, leaving the collar's rim visible, and Head later covers
  // its top. Mixing in ink sets it apart from the face above.
  RoundedRect(cr, {108, 140, 40, 62}, 18);
  Inked(cr, Mix(colours.skin, palette::kInk, 0.12));
}

void Head(cairo_t* cr, const Colours& colours) {
  // The ears are centred on the sides of the head and painted first, so the head ellipse hides
  // their inner halves.
  for (const double side : {-1.0, 1.0}) Circle(cr, kHeadX + side * kHeadRx, kFace.eyeY + 4, 13);
  Inked(cr, colours.skin);
  Ellipse(cr, {kHeadX - kHeadRx, kHeadY - kHeadRy, 2 * kHeadRx, 2 * kHeadRy});
  Inked(cr, colours.skin);
  Ellipse(cr, {kHeadX - 6, kFace.eyeY + 12, 12, 9});
  FillWith(cr, Mix(colours.skin, palette::kInk, 0.22));
}

void Freckles(cairo_t* cr, Color skin) {
  for (const double side : {-1.0, 1.0}) {
    // Naming std::pair in the first element lets the list's type be deduced, so the others can be
    // bare braces. The side multiplies the whole offset, which mirrors the three dots on the other
    // cheek.
    for (const auto& [dx, dy] : {std::pair{-5.0, 15.0}, {3.0, 19.0}, {8.0, 13.0}})
      Circle(cr, kFace.x + side * (kFace.spacing + dx), kFace.eyeY + dy, 1.8);
  }
  FillWith(cr, Mix(skin, Color::Rgb(0x7A3B1E), 0.6));
}

void Moustache(cairo_t* cr, Color hair) {
  const double top = kFace.eyeY + 22;
  // Each half leaves the middle line, curves out to 20 units and comes back, so the two halves
  // meet under the nose.
  for (const double side : {-1.0, 1.0}) {
    cairo_move_to(cr, kHeadX, top);
    cairo_curve_to(cr, kHeadX + side * 10, top - 4, kHeadX + side * 22, top, kHeadX + side * 20,
                   top + 8);
    cairo_curve_to(cr, kHeadX + side * 12, top + 6, kHeadX + side * 6, top + 8, kHeadX, top + 6);
    cairo_close_path(cr);
  }
  Inked(cr, hair);
}

// Round the jaw and under the mouth, bulging below the chin, so the mouth stays on bare skin.
void Beard(cairo_t* cr, Color hair) {
  // Only the path is built inside AroundHead. Cairo does not save the path with the rest of its
  // state, so it survives the restore and is inked afterwards in canvas units.
  AroundHead(cr, [&] {
    cairo_move_to(cr, -kHeadRx, 4);
    cairo_curve_to(cr, -42, 40, -22, 52, 0, 52);
    cairo_curve_to(cr, 22, 52, 42, 40, kHeadRx, 4);
    cairo_save(cr);
    cairo_scale(cr, kHeadRx + 1, kHeadRy + 14);
    // Runs from right to left under the chin, the way back from the inner edge. At the middle the
    // beard spans from 52 to 74 below the head's centre, while the chin is at 60.
    cairo_arc(cr, 0, 0, 1, 0.07, M_PI - 0.07);
    cairo_restore(cr);
    cairo_close_path(cr);
  });
  Inked(cr, hair);
  Moustache(cr, hair);
}

// Drawn before the mouth, which goes over a moustache or beard.
void FaceDetailOf(cairo_t* cr, FaceDetail kind, const Colours& colours) {
  switch (kind) {
    case FaceDetail::kNone:
      return;
    case FaceDetail::kFreckles:
      return Freckles(cr, colours.skin);
    case FaceDetail::kMoustache:
      return Moustache(cr, colours.hair);
    case FaceDetail::kBeard:
      return Beard(cr, colours.hair);
  }
}

// Only adds the outline to the path; Glasses decides how to paint it.
void Lens(cairo_t* cr, Accessory kind, double x, double y) {
  if (kind == Accessory::kRoundGlasses) return Circle(cr, x, y, 15);
  RoundedRect(cr, {x - 18, y - 13, 36, 26}, kind == Accessory::kSunglasses ? 12 : 7);
}

void Glasses(cairo_t* cr, Accessory kind, Color frame) {
  const double y = kFace.eyeY;
  // The bridge and both arms go into one stroke before the lenses, so the lenses are painted over
  // their inner ends.
  cairo_move_to(cr, kFace.x - 8, y - 2);
  cairo_curve_to(cr, kFace.x - 4, y - 6, kFace.x + 4, y - 6, kFace.x + 8, y - 2);
  for (const double side : {-1.0, 1.0}) {
    cairo_move_to(cr, kFace.x + side * (kFace.spacing + 15), y - 3);
    cairo_line_to(cr, kHeadX + side * kHeadRx, y - 6);
  }
  SetColour(cr, frame);
  cairo_set_line_width(cr, 5);
  cairo_stroke(cr);
  for (const double side : {-1.0, 1.0}) {
    Lens(cr, kind, kFace.x + side * kFace.spacing, y);
    if (kind == Accessory::kSunglasses) {
      OutlinedFill(cr, Color::Rgb(0x1E2240), frame, 5);
      // The glint is offset to the left on both lenses rather than mirrored, so the light appears
      // to come from one side.
      RoundedRect(cr, {kFace.x + side * kFace.spacing - 11, y - 8, 8, 5}, 2.5);
      FillWith(cr, palette::kWhite, 0.7);
    } else {
      SetColour(cr, frame);
      cairo_set_line_width(cr, 5);
      // Keeps the path so the same lens can then be given a thin white tint, through which the
      // eyes drawn earlier still show.
      cairo_stroke_preserve(cr);
      FillWith(cr, palette::kWhite, 0.25);
    }
  }
}

// The crown of a hat: half an ellipse standing on the line `baseY`.
void HatDome(cairo_t* cr, double halfWidth, double baseY, double height) {
  cairo_save(cr);
  cairo_translate(cr, 0, baseY);
  cairo_scale(cr, halfWidth, height);
  cairo_new_sub_path(cr);
  cairo_arc(cr, 0, 0, 1, M_PI, 2 * M_PI);
  cairo_restore(cr);
  // Back in unscaled units, the lower edge returns from right to left. Control points 8 above the
  // line lift its middle by 6, so the brim looks curved.
  cairo_curve_to(cr, halfWidth * 0.5, baseY - 8, -halfWidth * 0.5, baseY - 8, -halfWidth, baseY);
  cairo_close_path(cr);
}

void Cap(cairo_t* cr, Color colour) {
  AroundHead(cr, [&] {
    HatDome(cr, kHeadRx + 6, -24, kHeadRy - 2);
    Inked(cr, colour);
    // The peak points forward and a little to one side.
    Ellipse(cr, {-6, -38, 84, 22});
    Inked(cr, Mix(colour, palette::kInk, 0.2));
    // The dome's top is at -24 - 58 = -82, the same height as the button's centre.
    Circle(cr, 0, -kHeadRy - 22, 6);
    Inked(cr, colour);
  });
}

void Beanie(cairo_t* cr, Color colour) {
  AroundHead(cr, [&] {
    // The bobble goes first so that the dome, whose top is at -82, hides its lower half. The
    // folded band comes last and covers the dome's lower edge.
    Circle(cr, 0, -kHeadRy - 24, 14);
    Inked(cr, palette::kWhite);
    HatDome(cr, kHeadRx + 6, -26, kHeadRy - 4);
    Inked(cr, colour);
    RoundedRect(cr, {-kHeadRx - 10, -38, 2 * kHeadRx + 20, 26}, 13);
    Inked(cr, Mix(colour, palette::kWhite, 0.35));
  });
}

void Headphones(cairo_t* cr, Color colour) {
  AroundHead(cr, [&] {
    cairo_save(cr);
    cairo_scale(cr, kHeadRx + 12, kHeadRy + 10);
    cairo_arc(cr, 0, 0.1, 1, M_PI * 1.05, M_PI * 1.95);
    // Restoring before the strokes keeps the band evenly wide. The 16-wide ink stroke under the
    // 8-wide coloured one leaves a 4-unit outline on each side, and the cups then cover the band's
    // ends.
    cairo_restore(cr);
    SetColour(cr, palette::kInk);
    cairo_set_line_width(cr, 16);
    cairo_stroke_preserve(cr);
    SetColour(cr, colour);
    cairo_set_line_width(cr, 8);
    cairo_stroke(cr);
    for (const double side : {-1.0, 1.0}) RoundedRect(cr, {side * kHeadRx - 12, -14, 24, 44}, 11);
    Inked(cr, colour);
  });
}

void Earrings(cairo_t* cr) {
  for (const double side : {-1.0, 1.0})
    Circle(cr, kHeadX + side * (kHeadRx - 2), kFace.eyeY + 24, 6);
  OutlinedFill(cr, palette::kGold, palette::kInk, 5);
}

void Bow(cairo_t* cr, Color colour) {
  AroundHead(cr, [&] {
    // Moves the origin to the knot and tilts the bow about 23 degrees clockwise; AroundHead's
    // restore undoes both.
    cairo_translate(cr, 36, -52);
    cairo_rotate(cr, 0.4);
    for (const double side : {-1.0, 1.0}) {
      cairo_move_to(cr, 0, 0);
      cairo_curve_to(cr, side * 10, -18, side * 24, -16, side * 24, 0);
      cairo_curve_to(cr, side * 24, 16, side * 10, 18, 0, 0);
      cairo_close_path(cr);
    }
    Inked(cr, colour);
    Circle(cr, 0, 0, 6);
    Inked(cr, Mix(colour, palette::kWhite, 0.3));
  });
}

// A new accessory that covers the crown must be added here, or buns, quiffs and spikes will be
// drawn as if the head were bare. Headphones don't count, as their band leaves the hair visible.
bool Hatted(Accessory accessory) {
  return accessory == Accessory::kCap || accessory == Accessory::kBeanie;
}

void AccessoryOf(cairo_t* cr, Accessory kind, Color accent) {
  switch (kind) {
    case Accessory::kNone:
      return;
    case Accessory::kRoundGlasses:
      return Glasses(cr, kind, palette::kInk);
    case Accessory::kSquareGlasses:
      return Glasses(cr, kind, Mix(accent, palette::kInk, 0.25));
    case Accessory::kSunglasses:
      return Glasses(cr, kind, palette::kInk);
    case Accessory::kCap:
      return Cap(cr, accent);
    case Accessory::kBeanie:
      return Beanie(cr, accent);
    case Accessory::kHeadphones:
      return Headphones(cr, accent);
    case Accessory::kEarrings:
      return Earrings(cr);
    case Accessory::kBow:
      return Bow(cr, accent);
  }
}

// The colour fields of the look index the tables without a bounds check, so they must be in range,
// as those from PortraitLookOf are for valid numbers.
void Person(cairo_t* cr, const PortraitLook& look) {
  const Colours colours{
      Color::Rgb(kSkinTones[static_cast<size_t>(look.skin)]),
      Color::Rgb(kHairColours[static_cast<size_t>(look.hairColour)]),
      Color::Rgb(kClothColours[static_cast<size_t>(look.shirt)]),
      Color::Rgb(kClothColours[(static_cast<size_t>(look.shirt) + 3) % kClothColours.size()])};
  const bool hatted = Hatted(look.accessory);
  Body(cr, colours);
  AroundHead(cr, [&] { HairBehind(cr, look.hair, colours.hair, hatted); });
  Head(cr, colours);
  DrawBlush(cr, kFace, Color::Rgb(0xFF7A8A));
  FaceDetailOf(cr, look.faceDetail, colours);
  DrawEyes(cr, kFace, look.eyes);
  DrawBrows(cr, kFace, look.eyes, Mix(colours.hair, palette::kInk, 0.35));
  DrawMouth(cr, kFace, look.mouth, kMouthWidth);
  // The front hair goes over the eyes and brows so that a low fringe can overlap them, and the
  // accessory goes over the hair.
  AroundHead(cr, [&] { HairInFront(cr, look.hair, colours, hatted); });
  AccessoryOf(cr, look.accessory, colours.accent);
}

}  // namespace

// The values follow the field order of PortraitLook, and several are plain ints, so swapping two
// of them would still compile. Number 7 gives background 35 % 13 = 9, skin 21 % 7 = 0, hair style
// 28 % 11 = 6 (ponytail) and accessory 14 % 9 = 5 (beanie).
PortraitLook PortraitLookOf(int number) {
  return {Step(number, 5, kBackdrops.size()), Step(number, 3, kSkinTones.size()),
          Pick(kHairStyles, number, 4),       Step(number, 3, kHairColours.size()),
          Pick(kEyeStyles, number, 1),        Pick(kMouthStyles, number, 5),
          Pick(kAccessories, number, 2),      Step(number, 3, kClothColours.size()),
          Pick(kFaceDetails, number, 2)};
}

void DrawOpponentPicture(cairo_t* cr, int number, double width, double height) {
  const PortraitLook look = PortraitLookOf(number);
  const Backdrop& backdrop = kBackdrops[static_cast<size_t>(look.background)];
  // The save and restore keep the unit transform from leaking into whatever the caller draws next.
  cairo_save(cr);
  FitUnits(cr, width, height, kUnits, kUnits);
  PlayerDisc(cr, {0, 0, kUnits, kUnits}, Color::Rgb(backdrop.top), Color::Rgb(backdrop.bottom),
             [&] { Person(cr, look); });
  cairo_restore(cr);
}

}  // namespace art
