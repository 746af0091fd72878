// The avatars the player can buy: playful round characters that are not people.
#include "art/AvatarPictures.h"

#include <array>
#include <cmath>
#include <functional>
#include <initializer_list>
#include <utility>

#include "art/AvatarCatalog.h"
#include "art/Drawing.h"
#include "art/FaceParts.h"
#include "art/Palette.h"
#include "art/UiPictures.h"

namespace art {

namespace {

using engine::Color;

// Side of the square design space in which the characters are laid out. DrawAvatar fits it to the
// requested size, so the coordinates and line widths below are in these units, not in pixels.
constexpr double kUnits = 256;
constexpr double kMidX = kUnits / 2;
constexpr double kInkWidth = 7;
constexpr Color kBlush = Color::Rgb(0xFF7A9A);
constexpr Color kGlow = Color::Rgb(0x7CF2FF);
constexpr Color kStem = Color::Rgb(0x8A5A3B);

// The style's three character colours, converted once in Character and handed to the parts.
struct Paints {
  Color body;
  Color patch;
  Color trim;
};

// Outlines and fills the current path. Callers begin their next shape straight afterwards without
// clearing the path, so they rely on none being left over.
void Inked(cairo_t* cr, Color fill) { OutlinedFill(cr, fill, palette::kInk, kInkWidth); }

// Calls draw with -1 for the left and then 1 for the right. Callers multiply horizontal offsets
// and rotations by it, so one description serves both sides; where the two overlap, the right one
// lies on top.
void BothSides(const std::function<void(double side)>& draw) {
  for (const double side : {-1.0, 1.0}) draw(side);
}

// Reflects about the middle line at 128, so 206 becomes 50.
double Mirror(double x) { return 2 * kMidX - x; }

// One step down the right-hand side of a shape that is mirrored about the middle line.
struct Curve {
  // Two control points and the end point. The start is implied: it is the end of the previous
  // step, or the top point for the first.
  double c1x, c1y, c2x, c2y, x, y;
};

// Starts on the middle line at `topY`, runs down the right side through `right`, which ends on
// the middle line again, and back up the mirrored left side.
void SymmetricPath(cairo_t* cr, double topY, std::initializer_list<Curve> right) {
  cairo_new_sub_path(cr);
  cairo_move_to(cr, kMidX, topY);
  for (const Curve& c : right) cairo_curve_to(cr, c.c1x, c.c1y, c.c2x, c.c2y, c.x, c.y);
  // Walks the steps backwards to climb the left side. Reversing a curve swaps its control points
  // and makes its old start the new end. For the berry, the second step ends at (128, 226), so the
  // climb leaves from there through (104, 224) and (62, 188) to (50, 142), the mirrored end of the
  // first step.
  for (auto c = right.end(); c != right.begin();) {
    --c;
    const bool first = c == right.begin();
    // The first step has no predecessor to read its start from; it began at the top point.
    const double toX = first ? kMidX : (c - 1)->x, toY = first ? topY : (c - 1)->y;
    cairo_curve_to(cr, Mirror(c->c2x), c->c2y, Mirror(c->c1x), c->c1y, Mirror(toX), toY);
  }
  cairo_close_path(cr);
}

// The area each head takes, for laying out its face and what sits on it.
Box HeadBox(AvatarHead head) {
  // Each box is centred on the middle line, as kMidX based drawing expects. The ellipses, the
  // rounded box and the ghost are built from these numbers, but the other outlines have their own
  // coordinates in HeadPath, so a change to one of those heads has to be made in both places.
  switch (head) {
    case AvatarHead::kRound:
      return {48, 62, 160, 160};
    case AvatarHead::kWide:
      return {34, 84, 188, 136};
    case AvatarHead::kApple:
      return {46, 74, 164, 150};
    case AvatarHead::kBerry:
      return {50, 66, 156, 160};
    case AvatarHead::kPear:
      return {60, 54, 136, 176};
    case AvatarHead::kBulb:
      return {54, 60, 148, 162};
    case AvatarHead::kBox:
      return {50, 76, 156, 138};
    case AvatarHead::kGhost:
      return {52, 62, 152, 170};
    case AvatarHead::kBlob:
      return {30, 74, 196, 188};
  }
  return {};
}

// A half circle on top, straight sides and a scalloped hem. For the ghost's box the radius is 76,
// the hem lies at 214 and each of the four scallops is 38 wide.
void GhostPath(cairo_t* cr, const Box& box) {
  constexpr int kScallops = 4;
  const double radius = box.width / 2, hem = box.y + box.height - 18;
  const double scallop = box.width / kScallops;
  cairo_new_sub_path(cr);
  // With y growing downwards, the arc from pi to 2 pi passes over the top and ends on the right,
  // where the side line takes over.
  cairo_arc(cr, kMidX, box.y + radius, radius, M_PI, 2 * M_PI);
  cairo_line_to(cr, box.x + box.width, hem);
  for (int i = 0; i < kScallops; ++i) {
    // The scallops run right to left, so the last ends at the left edge and closing the path draws
    // the left side. The first goes from 204 to 166. Control points 26 below the hem pull each
    // curve down by three quarters of that, 19.5 units.
    const double from = box.x + box.width - i * scallop, to = from - scallop;
    cairo_curve_to(cr, from - 4, hem + 26, to + 4, hem + 26, to, hem);
  }
  cairo_close_path(cr);
}

// Only builds the path and paints nothing, so the same outline can be filled, used as a clip, or
// shrunk for the avocado's flesh.
void HeadPath(cairo_t* cr, AvatarHead head) {
  const Box box = HeadBox(head);
  switch (head) {
    case AvatarHead::kRound:
    case AvatarHead::kWide:
      return Ellipse(cr, box);
    case AvatarHead::kApple:
      return SymmetricPath(cr, 92, {{160, 62, 214, 84, 210, 142}, {206, 200, 164, 230, 128, 216}});
    case AvatarHead::kBerry:
      return SymmetricPath(cr, 72, {{186, 62, 216, 96, 206, 142}, {194, 188, 152, 224, 128, 226}});
    case AvatarHead::kPear:
      return SymmetricPath(cr, 54, {{168, 54, 180, 104, 194, 146}, {212, 200, 176, 230, 128, 230}});
    case AvatarHead::kBulb:
      return SymmetricPath(cr, 60, {{190, 60, 212, 110, 198, 160}, {186, 204, 160, 222, 128, 222}});
    case AvatarHead::kBox:
      return RoundedRect(cr, box, 36);
    case AvatarHead::kGhost:
      return GhostPath(cr, box);
    case AvatarHead::kBlob:
      // Spreads out past the bottom of the disc, so its base is never seen.
      return SymmetricPath(cr, box.y,
                           {{186, 74, 226, 150, 226, 270}, {226, 270, 128, 270, 128, 270}});
  }
}

// Derives the face from the head box, then adjusts it for parts that need room. A round head gets
// its eyes at 62 + 160 * 0.45 = 134, 30.4 either side of the middle, and its mouth at 168. The
// steps depend on their order: the mouth follows the eyes, so the eyes must be settled first.
FaceLayout FaceFor(const AvatarStyle& style) {
  const Box box = HeadBox(style.head);
  FaceLayout face{kMidX, box.y + box.height * 0.45, box.width * 0.19, 10, 0};
  // Replaces the proportional layout: at height 92 the eyes sit by the top of the wide head, which
  // starts at 84, and their sockets bulge above it.
  if (style.top == AvatarTop::kFrogEyes) face = {kMidX, 92, 46, 11, 0};
  // Raises the eyes from 45% to 36% of the head so that the mouth clears the pit. On the pear head
  // that puts the mouth at about 151, while the pit's top is near 153.
  if (style.marking == AvatarMarking::kPit) face.eyeY = box.y + box.height * 0.36;
  face.mouthY = face.eyeY + 34;
  // These markings reach below the usual mouth height. The big nose, for example, ends about 41
  // units under the eyes, where the mouth would otherwise be at 34; the extra 14 puts it at 48.
  switch (style.marking) {
    case AvatarMarking::kBigNose:
    case AvatarMarking::kSnout:
      face.mouthY += 14;
      break;
    case AvatarMarking::kScreen:
      face.mouthY += 20;
      break;
    default:
      break;
  }
  // Has to come last, as it overrides the offset from the eyes: they are so high that the mouth
  // would land at 126.
  if (style.top == AvatarTop::kFrogEyes) face.mouthY = 156;
  return face;
}

// A pointed ear from its inner foot through its tip to its outer foot, on the right-hand side;
// mirrored for the left.
struct PointedEar {
  double innerX, innerY, tipX, tipY, outerX, outerY;
};

// Adds one ear's triangle to the path, scaled by shrink about its centroid, so a smaller copy
// stays centred inside the full one. The cat's ear has its centroid near (56.7, 80); at 0.5 its
// tip moves from (72, 38) to about (64.3, 59).
void EarTriangle(cairo_t* cr, const PointedEar& ear, double side, double shrink) {
  const double cx = (ear.innerX + ear.tipX + ear.outerX) / 3;
  const double cy = (ear.innerY + ear.tipY + ear.outerY) / 3;
  auto point = [&](double x, double y) {
    // Mirrors after shrinking, so both sides get the same shape.
    return std::pair{kMidX + side * (cx + (x - cx) * shrink), cy + (y - cy) * shrink};
  };
  const auto [ix, iy] = point(ear.innerX, ear.innerY);
  const auto [tx, ty] = point(ear.tipX, ear.tipY);
  const auto [ox, oy] = point(ear.outerX, ear.outerY);
  cairo_move_to(cr, ix, iy);
  cairo_line_to(cr, tx, ty);
  cairo_line_to(cr, ox, oy);
  cairo_close_path(cr);
}

// Offsets from the middle line.
void PointedEars(cairo_t* cr, const PointedEar& ear, const Paints& paints) {
  BothSides([&](double side) {
    EarTriangle(cr, ear, side, 1);
    Inked(cr, paints.body);
    // The inner ear goes on after the outline, at half size, and leaves a rim of body colour round
    // it.
    EarTriangle(cr, ear, side, 0.5);
    FillWith(cr, paints.patch);
  });
}

// Takes dx from the middle line and y in design units. The fluffy variant swaps only the outer
// circle for a bumpy ring; the inner disc is 0.55 of the radius in both.
void RoundEars(cairo_t* cr, double dx, double y, double radius, bool fluffy, const Paints& paints) {
  BothSides([&](double side) {
    const double x = kMidX + side * dx;
    if (fluffy) {
      cairo_new_sub_path(cr);
      BumpyArc(cr, x, y, radius, radius, 0, 2 * M_PI, 9, 0.1, false);
      cairo_close_path(cr);
    } else {
      Circle(cr, x, y, radius);
    }
    Inked(cr, paints.trim);
    Circle(cr, x, y, radius * 0.55);
    FillWith(cr, paints.patch);
  });
}

void BunnyEars(cairo_t* cr, const Paints& paints) {
  BothSides([&](double side) {
    // Saved and restored for each side, since the move and the turn would otherwise carry over to
    // the second ear.
    cairo_save(cr);
    cairo_translate(cr, kMidX + side * 32, 46);
    // A positive angle turns clockwise on screen, so multiplying by side makes both ears lean
    // outwards.
    cairo_rotate(cr, side * 0.18);
    Ellipse(cr, {-19, -52, 38, 104});
    Inked(cr, paints.body);
    Ellipse(cr, {-9, -38, 18, 76});
    FillWith(cr, paints.patch);
    cairo_restore(cr);
  });
}

void FloppyEars(cairo_t* cr, const Paints& paints) {
  BothSides([&](double side) {
    cairo_save(cr);
    cairo_translate(cr, kMidX + side * 74, 124);
    cairo_rotate(cr, side * 0.3);
    Ellipse(cr, {-23, -54, 46, 108});
    Inked(cr, paints.trim);
    cairo_restore(cr);
  });
}

void Horns(cairo_t* cr, const Box& box, Color colour) {
  BothSides([&](double side) {
    // The feet start 16 units below the top of the head box. Horns are drawn before the head,
    // which then covers where they join it.
    const double top = box.y + 16;
    cairo_move_to(cr, kMidX + side * 26, top);
    cairo_curve_to(cr, kMidX + side * 30, top - 30, kMidX + side * 50, top - 50, kMidX + side * 72,
                   top - 54);
    cairo_curve_to(cr, kMidX + side * 64, top - 34, kMidX + side * 62, top - 12, kMidX + side * 60,
                   top + 12);
    cairo_close_path(cr);
    Inked(cr, colour);
  });
}

void Antennae(cairo_t* cr, const Box& box, Color tip) {
  BothSides([&](double side) {
    cairo_move_to(cr, kMidX + side * 24, box.y + 16);
    cairo_line_to(cr, kMidX + side * 44, box.y - 24);
    SetColour(cr, palette::kInk);
    cairo_set_line_width(cr, 7);
    cairo_set_line_cap(cr, CAIRO_LINE_CAP_ROUND);
    cairo_stroke(cr);
    // Drawn after the stalk so that the ball covers its end.
    Circle(cr, kMidX + side * 44, box.y - 26, 12);
    Inked(cr, tip);
  });
}

void Mane(cairo_t* cr, const Box& box, Color colour) {
  cairo_new_sub_path(cr);
  // The ring's radii are 0.58 of the box against the head's 0.5. On a 160 wide head that is 92.8
  // against 80, so about 13 units of mane show all round.
  BumpyArc(cr, box.CentreX(), box.CentreY(), box.width * 0.58, box.height * 0.58, 0, 2 * M_PI, 14,
           0.12, false);
  cairo_close_path(cr);
  Inked(cr, colour);
}

void Leaf(cairo_t* cr, const Box& box, Color colour) {
  RoundedRect(cr, {kMidX - 5, box.y - 26, 10, 40}, 5);
  Inked(cr, kStem);
  cairo_save(cr);
  cairo_translate(cr, kMidX + 30, box.y - 16);
  // A negative angle turns anticlockwise, which lifts the leaf's right end. The vein is drawn
  // under the same transform and stays along its length.
  cairo_rotate(cr, -0.45);
  Ellipse(cr, {-24, -12, 48, 24});
  Inked(cr, colour);
  cairo_move_to(cr, -16, 0);
  cairo_line_to(cr, 16, 0);
  SetColour(cr, Mix(colour, palette::kInk, 0.35));
  cairo_set_line_width(cr, 3);
  cairo_stroke(cr);
  cairo_restore(cr);
}

void LeafCrown(cairo_t* cr, const Box& box, Color colour) {
  cairo_save(cr);
  cairo_translate(cr, kMidX, box.y + 8);
  // Flattens the star while its path is built. Restoring before the outline is drawn matters,
  // because a pen used under this scale would be thinner vertically than horizontally.
  cairo_scale(cr, 1, 0.55);
  StarPath(cr, 0, 0, 6, 46, 18);
  cairo_restore(cr);
  Inked(cr, colour);
  RoundedRect(cr, {kMidX - 5, box.y - 22, 10, 26}, 5);
  Inked(cr, Mix(colour, palette::kInk, 0.2));
}

void UnicornHorn(cairo_t* cr, const Box& box, Color colour) {
  const double base = box.y + 10;
  cairo_move_to(cr, kMidX - 15, base);
  cairo_line_to(cr, kMidX, base - 56);
  cairo_line_to(cr, kMidX + 15, base);
  cairo_close_path(cr);
  Inked(cr, colour);
  // Spiral grooves, each spanning the horn's width where it crosses.
  for (const double y : {base - 16, base - 32}) {
    // The horn narrows evenly from a half width of 15 to nothing over its height of 56. The groove
    // 16 above the base gets 15 * (1 - 16 / 56), about 10.7, and the one at 32 about 6.4.
    const double half = 15 * (1 - (base - y) / 56);
    cairo_move_to(cr, kMidX - half, y + 4);
    cairo_line_to(cr, kMidX + half, y - 4);
  }
  SetColour(cr, Mix(colour, palette::kInk, 0.35));
  cairo_set_line_width(cr, 3);
  cairo_stroke(cr);
}

// Curls of mane peeping out round one side of the head, behind it.
void UnicornMane(cairo_t* cr, const Box& box, Color colour) {
  // In radians, with y downwards: from just below the left side round to almost the top. The
  // centres lie on the rim of the head, so the head drawn later hides the inner part of each curl.
  for (const double angle : {2.95, 3.45, 3.95, 4.45}) {
    Circle(cr, box.CentreX() + box.width * 0.5 * std::cos(angle),
           box.CentreY() + box.height * 0.5 * std::sin(angle), 22);
    Inked(cr, colour);
  }
}

// Draws whatever the head should overlap, so it runs before the head. The ear coordinates are
// fixed numbers that fit the round head, which is the one the catalogue pairs them with; on
// another head they would need new values. The cases without a default let the compiler warn when
// a new top is not handled.
void TopBehind(cairo_t* cr, const AvatarStyle& style, const Paints& paints) {
  const Box box = HeadBox(style.head);
  switch (style.top) {
    case AvatarTop::kPointyEars:
      return PointedEars(cr, {18, 84, 72, 38, 80, 118}, paints);
    case AvatarTop::kPigEars:
      return PointedEars(cr, {34, 80, 84, 60, 76, 112}, paints);
    case AvatarTop::kTufts:
      return PointedEars(cr, {30, 82, 68, 40, 76, 108}, paints);
    case AvatarTop::kUnicorn:
      // The curls come first so that the left ear lies over them.
      UnicornMane(cr, box, paints.patch);
      return PointedEars(cr, {34, 80, 66, 42, 76, 104}, paints);
    case AvatarTop::kBunnyEars:
      return BunnyEars(cr, paints);
    case AvatarTop::kRoundEars:
      return RoundEars(cr, 60, 76, 28, false, paints);
    case AvatarTop::kFluffyEars:
      return RoundEars(cr, 74, 90, 38, true, paints);
    case AvatarTop::kSideEars:
      // Hung from the eye height rather than the box, so the ears stay level with the face.
      return RoundEars(cr, 84, FaceFor(style).eyeY + 10, 24, false, paints);
    case AvatarTop::kHorns:
      return Horns(cr, box, paints.trim);
    case AvatarTop::kAntennae:
      return Antennae(cr, box, paints.trim);
    case AvatarTop::kMane:
      return Mane(cr, box, paints.trim);
    case AvatarTop::kLeaf:
      return Leaf(cr, box, paints.trim);
    case AvatarTop::kNone:
    case AvatarTop::kFloppyEars:
    case AvatarTop::kFrogEyes:
    case AvatarTop::kLeafCrown:
      return;
  }
}

// The counterpart of TopBehind, run after the head and its marking but before the eyes. The
// unicorn has parts in both; a top that belongs only behind the head falls to the default.
void TopInFront(cairo_t* cr, const AvatarStyle& style, const Paints& paints) {
  const Box box = HeadBox(style.head);
  switch (style.top) {
    case AvatarTop::kFloppyEars:
      return FloppyEars(cr, paints);
    case AvatarTop::kFrogEyes:
      BothSides([&](double side) {
        const FaceLayout face = FaceFor(style);
        // Uses the same centres as the eyes drawn later, so each eye lands in the middle of its
        // bump.
        Circle(cr, face.x + side * face.spacing, face.eyeY, 30);
        Inked(cr, paints.body);
      });
      return;
    case AvatarTop::kLeafCrown:
      return LeafCrown(cr, box, paints.trim);
    case AvatarTop::kUnicorn:
      return UnicornHorn(cr, box, paints.trim);
    default:
      return;
  }
}

// x and y are the centre; the height is 0.7 of the width, and a pale glint sits towards the upper
// left.
void Nose(cairo_t* cr, double x, double y, double width, Color colour) {
  Ellipse(cr, {x - width / 2, y - width * 0.35, width, width * 0.7});
  FillWith(cr, colour);
  Ellipse(cr, {x - width * 0.25, y - width * 0.25, width * 0.3, width * 0.2});
  FillWith(cr, palette::kWhite, 0.6);
}

// A pale face round both eyes and down over the mouth.
void FacePatch(cairo_t* cr, const FaceLayout& face, Color colour) {
  // Just under the spacing, so the two circles stop short of each other and the ellipse below
  // joins them. All three go into one path and are filled together.
  const double r = face.spacing * 0.95;
  Circle(cr, face.x - face.spacing, face.eyeY, r);
  Circle(cr, face.x + face.spacing, face.eyeY, r);
  Ellipse(cr, {face.x - face.spacing * 1.5, face.eyeY + 2, face.spacing * 3, face.spacing * 2.2});
  FillWith(cr, colour);
}

void Beak(cairo_t* cr, const FaceLayout& face, Color colour) {
  const double top = face.eyeY + 12;
  cairo_move_to(cr, face.x - 13, top);
  cairo_curve_to(cr, face.x - 6, top - 6, face.x + 6, top - 6, face.x + 13, top);
  cairo_line_to(cr, face.x, top + 24);
  cairo_close_path(cr);
  Inked(cr, colour);
}

void Whiskers(cairo_t* cr, const FaceLayout& face, Color patch) {
  const double y = face.mouthY - 4;
  BothSides([&](double side) {
    Circle(cr, face.x + side * 14, y, 18);
    FillWith(cr, patch);
    for (const double tilt : {-8.0, 6.0}) {
      // Two lines a side that start close together and fan out: tilt -8 runs from 2.4 above to 8
      // above, and tilt 6 from 1.8 below to 6 below.
      cairo_move_to(cr, face.x + side * 34, y + tilt * 0.3);
      cairo_line_to(cr, face.x + side * 64, y + tilt);
    }
    SetColour(cr, palette::kInk);
    cairo_set_line_width(cr, 3.5);
    cairo_set_line_cap(cr, CAIRO_LINE_CAP_ROUND);
    cairo_stroke(cr);
  });
  // Drawn after both sides so that it lies over the pads, which overlap at the middle line.
  Nose(cr, face.x, y - 12, 16, kBlush);
}

void FoxCheeks(cairo_t* cr, const AvatarStyle& style, const FaceLayout& face, Color patch) {
  cairo_save(cr);
  // Clipping to the head lets the cheek shape run out to the canvas edges without following the
  // outline.
  HeadPath(cr, style.head);
  cairo_clip(cr);
  const double y = face.eyeY + 4;
  // The upper edge comes in from the left, dips to its lowest point on the middle line, 32 units
  // down, and rises again to the right.
  cairo_move_to(cr, 0, y - 10);
  cairo_curve_to(cr, face.x - 60, y - 10, face.x - 24, y + 8, face.x, y + 22);
  cairo_curve_to(cr, face.x + 24, y + 8, face.x + 60, y - 10, kUnits, y - 10);
  cairo_line_to(cr, kUnits, kUnits);
  cairo_line_to(cr, 0, kUnits);
  cairo_close_path(cr);
  FillWith(cr, patch);
  cairo_restore(cr);
}

void PandaPatches(cairo_t* cr, const FaceLayout& face, Color patch) {
  BothSides([&](double side) {
    cairo_save(cr);
    cairo_translate(cr, face.x + side * face.spacing, face.eyeY + 3);
    // The sign is opposite to the ears': the tops lean inwards, so the patches droop outwards.
    cairo_rotate(cr, side * -0.5);
    Ellipse(cr, {-17, -23, 34, 46});
    FillWith(cr, patch);
    cairo_restore(cr);
  });
}

void Screen(cairo_t* cr, const Box& box, const FaceLayout& face, const Paints& paints) {
  BothSides([&](double side) {
    // Each knob is centred 4 units outside the edge of the head box and, being 18 wide, overlaps
    // the head by 5.
    RoundedRect(cr, {kMidX + side * (box.width / 2 + 4) - 9, face.eyeY - 18, 18, 36}, 8);
    Inked(cr, paints.trim);
  });
  RoundedRect(cr, {face.x - 58, face.eyeY - 30, 116, 60}, 24);
  Inked(cr, paints.patch);
}

// Spots at fixed places round the face, as fractions of the head box.
void Speckles(cairo_t* cr, const Box& box, Color colour, double width, double height) {
  constexpr std::array<std::pair<double, double>, 10> kSpots = {{{0.22, 0.3},
                                                                 {0.5, 0.2},
                                                                 {0.78, 0.3},
                                                                 {0.14, 0.55},
                                                                 {0.86, 0.55},
                                                                 {0.25, 0.78},
                                                                 {0.75, 0.78},
                                                                 {0.5, 0.9},
                                                                 {0.36, 0.14},
                                                                 {0.64, 0.14}}};
  for (const auto& [fx, fy] : kSpots) {
    // Half the size is taken off so that each fraction marks a spot's centre: 0.22 across the
    // round head is 48 + 160 * 0.22 = 83.2.
    Ellipse(cr, {box.x + box.width * fx - width / 2, box.y + box.height * fy - height / 2, width,
                 height});
  }
  FillWith(cr, colour);
}

void Pit(cairo_t* cr, const AvatarStyle& style, const Paints& paints) {
  const Box box = HeadBox(style.head);
  cairo_save(cr);
  // Read together with the second translate, this scales about the centre of the box and then
  // moves the result down 6. For the pear, centred at 142, the top goes from 54 to 148 - 88 *
  // 0.82, about 75.8.
  cairo_translate(cr, kMidX, box.CentreY() + 6);
  cairo_scale(cr, 0.8, 0.82);
  cairo_translate(cr, -kMidX, -box.CentreY());
  HeadPath(cr, style.head);
  // Path points are transformed as they are added, so the shrunken outline survives the restore.
  cairo_restore(cr);
  FillWith(cr, paints.patch);
  Circle(cr, kMidX, box.y + box.height * 0.72, 28);
  Inked(cr, paints.trim);
  Circle(cr, kMidX - 9, box.y + box.height * 0.72 - 10, 8);
  FillWith(cr, palette::kWhite, 0.35);
}

// Painted on the finished head and under the eyes and mouth. Most parts hang from mouthY or eyeY,
// so they follow the adjustments made in FaceFor.
void Marking(cairo_t* cr, const AvatarStyle& style, const FaceLayout& face, const Paints& paints) {
  const Box box = HeadBox(style.head);
  switch (style.marking) {
    case AvatarMarking::kNone:
      return;
    case AvatarMarking::kMuzzle:
      Ellipse(cr, {face.x - 38, face.mouthY - 30, 76, 54});
      FillWith(cr, paints.patch);
      return Nose(cr, face.x, face.mouthY - 14, 22, palette::kInk);
    case AvatarMarking::kWhiskers:
      return Whiskers(cr, face, paints.patch);
    case AvatarMarking::kFoxCheeks:
      FoxCheeks(cr, style, face, paints.patch);
      return Nose(cr, face.x, face.mouthY - 12, 18, palette::kInk);
    case AvatarMarking::kPandaPatches:
      PandaPatches(cr, face, paints.patch);
      return Nose(cr, face.x, face.mouthY - 12, 18, palette::kInk);
    case AvatarMarking::kMonkeyFace:
      FacePatch(cr, face, paints.patch);
      return Nose(cr, face.x, face.mouthY - 12, 14, Mix(paints.body, palette::kInk, 0.4));
    case AvatarMarking::kPenguinFace:
      return FacePatch(cr, face, paints.patch);
    case AvatarMarking::kOwlFace:
      BothSides([&](double side) { Circle(cr, face.x + side * face.spacing, face.eyeY, 27); });
      return Inked(cr, paints.patch);
    case AvatarMarking::kBigNose:
      return Nose(cr, face.x, face.eyeY + 28, 38, palette::kInk);
    case AvatarMarking::kSnout:
      Ellipse(cr, {face.x - 26, face.mouthY - 40, 52, 34});
      Inked(cr, paints.patch);
      // Both nostrils go into one path, which the single fill after the loop paints.
      BothSides([&](double side) {
        Ellipse(cr, {face.x + side * 9 - 4, face.mouthY - 29, 8, 12});
      });
      return FillWith(cr, Mix(paints.patch, palette::kInk, 0.5));
    case AvatarMarking::kScreen:
      return Screen(cr, box, face, paints);
    case AvatarMarking::kSpeckles:
      return Speckles(cr, box, paints.patch, 6, 6);
    case AvatarMarking::kSeeds:
      return Speckles(cr, box, paints.patch, 7, 11);
    case AvatarMarking::kPit:
      return Pit(cr, style, paints);
    case AvatarMarking::kNostrils:
      Ellipse(cr, {face.x - 40, face.mouthY - 32, 80, 56});
      FillWith(cr, paints.patch);
      BothSides([&](double side) { Circle(cr, face.x + side * 10, face.mouthY - 18, 4); });
      return FillWith(cr, Mix(paints.body, palette::kInk, 0.5));
  }
}

// Decides whether Character finishes with a beak or a mouth, so a new beaked marking has to be
// added here as well.
bool HasBeak(AvatarMarking marking) {
  return marking == AvatarMarking::kOwlFace || marking == AvatarMarking::kPenguinFace;
}

void Eyes(cairo_t* cr, const AvatarStyle& style, const FaceLayout& face) {
  switch (style.eyes) {
    case AvatarEyes::kPair:
      return DrawEyes(cr, face, style.eyeStyle);
    case AvatarEyes::kCyclops:
      Circle(cr, face.x, face.eyeY, 30);
      Inked(cr, palette::kWhite);
      Circle(cr, face.x + 3, face.eyeY + 4, 15);
      FillWith(cr, palette::kInk);
      Circle(cr, face.x - 3, face.eyeY - 2, 5);
      return FillWith(cr, palette::kWhite);
    case AvatarEyes::kAlien:
      BothSides([&](double side) {
        cairo_save(cr);
        // Slightly wider apart than an ordinary pair. The glint is drawn under the same rotation
        // and so tilts with the eye.
        cairo_translate(cr, face.x + side * face.spacing * 1.1, face.eyeY);
        cairo_rotate(cr, side * 0.5);
        Ellipse(cr, {-17, -25, 34, 50});
        FillWith(cr, palette::kInk);
        Ellipse(cr, {-9, -16, 10, 14});
        FillWith(cr, palette::kWhite, 0.85);
        cairo_restore(cr);
      });
      return;
    case AvatarEyes::kGlow:
      BothSides([&](double side) {
        // The faint, larger circle goes down first as a halo, with the solid one on top.
        Circle(cr, face.x + side * face.spacing, face.eyeY, 17);
        FillWith(cr, kGlow, 0.3);
        Circle(cr, face.x + side * face.spacing, face.eyeY, 11);
        FillWith(cr, kGlow);
      });
      return;
  }
}

// Layers the character from back to front: the parts behind the head, the head, its shine, the
// marking, the parts in front, the blush, the eyes and last a beak or mouth. The order is what
// hides joints and keeps the features visible; eyes drawn before the marking, for instance, would
// vanish under the panda's patches.
void Character(cairo_t* cr, const AvatarStyle& style) {
  const Paints paints{Color::Rgb(style.body), Color::Rgb(style.patch), Color::Rgb(style.trim)};
  const FaceLayout face = FaceFor(style);
  const Box box = HeadBox(style.head);
  TopBehind(cr, style, paints);
  HeadPath(cr, style.head);
  Inked(cr, paints.body);
  // A soft shine on the upper left of the head.
  cairo_save(cr);
  // The outline is built a second time because the first was used up by the fill; here it keeps
  // the shine inside the head.
  HeadPath(cr, style.head);
  cairo_clip(cr);
  cairo_translate(cr, box.x + box.width * 0.27, box.y + box.height * 0.16);
  cairo_rotate(cr, -0.6);
  Ellipse(cr, {-box.width * 0.13, -box.height * 0.06, box.width * 0.26, box.height * 0.12});
  FillWith(cr, palette::kWhite, 0.4);
  cairo_restore(cr);
  Marking(cr, style, face, paints);
  TopInFront(cr, style, paints);
  if (style.marking != AvatarMarking::kScreen) DrawBlush(cr, face, kBlush);
  Eyes(cr, style, face);
  if (HasBeak(style.marking)) return Beak(cr, face, paints.trim);
  // The frog gets twice the usual size to suit its wide head and widely spaced eyes.
  DrawMouth(cr, face, style.mouth, style.top == AvatarTop::kFrogEyes ? 64 : 32);
}

}  // namespace

void DrawAvatar(cairo_t* cr, int avatar, double width, double height) {
  // at() throws std::out_of_range for a number past the table, and a negative one becomes a huge
  // size_t and throws too. The lookup comes before cairo_save, so a throw here leaves the caller's
  // drawing state balanced.
  const AvatarStyle& style = kAvatarStyles.at(static_cast<size_t>(avatar));
  cairo_save(cr);
  FitUnits(cr, width, height, kUnits, kUnits);
  PlayerDisc(cr, {0, 0, kUnits, kUnits}, Color::Rgb(style.backTop), Color::Rgb(style.backBottom),
             [&] { Character(cr, style); });
  cairo_restore(cr);
}

}  // namespace art
