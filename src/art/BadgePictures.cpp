// The rank badges: emblems of rising grandeur, outlined in ink so they read on any background.
#include "art/BadgePictures.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <utility>

#include "art/BadgeCatalog.h"
#include "art/Drawing.h"
#include "art/Palette.h"

namespace art {

namespace {

using engine::Color;

// Turns a badge number into a picture made of cairo paths, painted back to front. DrawBadge looks
// up the style, works out how far the body and its trims reach, and derives one scale and one
// outline width from that before it draws. The parts share coordinates centred on the body, with y
// growing downwards. Rays, wings, ribbon and laurel go behind the body, crown and stars over it.
// Moving a part means checking its figures in ExtentOf, as the fit is computed from those and not
// from the paths.
constexpr double kUnits = 128;
constexpr double kMargin = 4;
// The outline's width in picture units, whatever the emblem's scale.
constexpr double kOutline = 6;

struct Metal {
  Color light;
  Color mid;
  Color dark;
};

Metal MetalOf(BadgeMetal metal) {
  switch (metal) {
    case BadgeMetal::kBronze:
      return {Color::Rgb(0xF6C08A), Color::Rgb(0xD08A4E), Color::Rgb(0x8F5326)};
    case BadgeMetal::kSilver:
      return {Color::Rgb(0xFFFFFF), Color::Rgb(0xC8D0DC), Color::Rgb(0x7E8A9E)};
    case BadgeMetal::kGold:
      return {Color::Rgb(0xFFF3A6), Color::Rgb(0xFFC533), Color::Rgb(0xC98A12)};
    case BadgeMetal::kPlatinum:
      return {Color::Rgb(0xF4FCFF), Color::Rgb(0xA9E6F5), Color::Rgb(0x4F9DBA)};
  }
  return {};
}

// The emblem is laid out in its own units round the centre of its body, which spans about
// -50..50 each way; the adornments reach out past it.
struct Extent {
  double halfWidth;
  double top;
  double bottom;
};

// These figures follow BodyPath and must change with it. Hexagon corners at radius 52 give a half
// width of 52 * cos 30° = 45, and a star of radius 56 centred at y = 4 has its top point at 4 - 56
// = -52.
Extent BodyExtent(BadgeShape shape) {
  switch (shape) {
    case BadgeShape::kShield:
      return {45, -48, 54};
    case BadgeShape::kMedal:
      return {47, -47, 47};
    case BadgeShape::kStar:
      return {54, -52, 50};
    case BadgeShape::kHexagon:
      return {45, -52, 52};
    case BadgeShape::kDiamond:
      return {56, -56, 56};
  }
  return {};
}

Extent ExtentOf(const BadgeStyle& style) {
  const BadgeTrims& trims = style.trims;
  Extent extent = BodyExtent(style.shape);
  // Grows the extent and never shrinks it. A 0 leaves that side as it was, since top is negative
  // and the other two are positive.
  const auto widen = [&](bool on, double halfWidth, double top, double bottom) {
    if (!on) return;
    extent.halfWidth = std::max(extent.halfWidth, halfWidth);
    extent.top = std::min(extent.top, top);
    extent.bottom = std::max(extent.bottom, bottom);
  };
  // The figures follow the paths below with little to spare: the ribbon tails end at x = 50 and y
  // = 90, hence 52 and 92. With every trim on, the result is 98, -98 and 92.
  widen(trims.ribbon, 52, 0, 92);
  widen(trims.laurel, 74, 0, 72);
  widen(trims.wings, 98, -56, 0);
  widen(trims.crown, 0, -97, 0);
  widen(trims.stars > 0 && !trims.crown, 0, -86, 0);
  widen(trims.stars > 0 && trims.crown, 68, -80, 0);
  widen(trims.rays, 98, -98, 92);
  return extent;
}

// Strokes the current path in ink with `colour` inside it: a line that reads on any background.
void InkedLine(cairo_t* cr, Color colour, double width, double outline) {
  // Copied because cairo_stroke clears the path, which is needed again for the coloured line on
  // top. The copy is in the coordinates of the current transform, so that must not change before
  // it is appended.
  const PathPtr path{cairo_copy_path(cr)};
  cairo_set_line_cap(cr, CAIRO_LINE_CAP_ROUND);
  cairo_set_line_join(cr, CAIRO_LINE_JOIN_ROUND);
  SetColour(cr, palette::kInk);
  cairo_set_line_width(cr, width + outline);
  cairo_stroke(cr);
  cairo_append_path(cr, path.get());
  SetColour(cr, colour);
  cairo_set_line_width(cr, width);
  cairo_stroke(cr);
}

PatternPtr MetalPaint(const Metal& metal, double top, double bottom) {
  return LinearGradient(0, top, 0, bottom, {{0, metal.light}, {0.45, metal.mid}, {1, metal.dark}});
}

void ShieldPath(cairo_t* cr) {
  cairo_move_to(cr, 0, -48);
  cairo_curve_to(cr, 16, -40, 32, -42, 44, -46);
  cairo_curve_to(cr, 46, -10, 44, 28, 0, 54);
  cairo_curve_to(cr, -44, 28, -46, -10, -44, -46);
  cairo_curve_to(cr, -32, -42, -16, -40, 0, -48);
  cairo_close_path(cr);
}

void PolygonPath(cairo_t* cr, int corners, double radius) {
  cairo_new_sub_path(cr);
  for (int corner = 0; corner < corners; ++corner) {
    const double angle = -M_PI / 2 + corner * 2 * M_PI / corners;
    cairo_line_to(cr, radius * std::cos(angle), radius * std::sin(angle));
  }
  cairo_close_path(cr);
}

// The body's outline scaled by `scale` about its centre: 1 for the frame, less for the face.
void BodyPath(cairo_t* cr, BadgeShape shape, double scale) {
  // cairo_save covers the transform but not the path, so the path built here outlives the restore,
  // while the caller's line width stays unscaled.
  cairo_save(cr);
  cairo_scale(cr, scale, scale);
  switch (shape) {
    case BadgeShape::kShield:
      ShieldPath(cr);
      break;
    case BadgeShape::kMedal:
      Circle(cr, 0, 0, 47);
      break;
    case BadgeShape::kStar:
      StarPath(cr, 0, 4, 5, 56, 30);
      break;
    case BadgeShape::kHexagon:
      PolygonPath(cr, 6, 52);
      break;
    case BadgeShape::kDiamond:
      PolygonPath(cr, 4, 56);
      break;
  }
  cairo_restore(cr);
}

// The smaller face leaves the star about 11 units of metal at its inner corners, where 0.74 would
// leave about 8.
double FaceScale(BadgeShape shape) { return shape == BadgeShape::kStar ? 0.62 : 0.74; }

// Where the sign sits: the middle of the face, which on a shield is above the body's centre.
double SignY(BadgeShape shape) {
  switch (shape) {
    case BadgeShape::kShield:
      return -2;
    case BadgeShape::kStar:
      return 6;
    default:
      return 0;
  }
}

void Chevrons(cairo_t* cr, int count, double y, const Metal& metal, double outline) {
  constexpr double kGap = 13;
  // Centres the stack on y, less 4 because each chevron hangs 10 below its top. Three on a shield,
  // with y = -2, start at -2 - 13 - 4 = -19, so the tops are -19, -6 and 7.
  const double first = y - (count - 1) * kGap / 2 - 4;
  for (int i = 0; i < count; ++i) {
    const double top = first + i * kGap;
    cairo_move_to(cr, -17, top);
    cairo_line_to(cr, 0, top + 10);
    cairo_line_to(cr, 17, top);
  }
  // One call for the whole stack puts down all the ink before the colour, so no chevron's ink
  // covers its neighbour.
  InkedLine(cr, metal.light, 7, outline);
}

void GemPath(cairo_t* cr, double x, double y, double size) {
  cairo_move_to(cr, x - size, y - size * 0.35);
  cairo_line_to(cr, x - size * 0.5, y - size * 0.85);
  cairo_line_to(cr, x + size * 0.5, y - size * 0.85);
  cairo_line_to(cr, x + size, y - size * 0.35);
  cairo_line_to(cr, x, y + size);
  cairo_close_path(cr);
}

// A cut stone: its table and upper facets catch the light.
void Gem(cairo_t* cr, double x, double y, double size, Color colour, double outline) {
  GemPath(cr, x, y, size);
  OutlinedFill(cr,
               LinearGradient(0, y - size, 0, y + size,
                              {{0, Mix(colour, palette::kWhite, 0.55)}, {1, colour}}),
               palette::kInk, outline);
  // Repeats the four upper corners of GemPath, so the two must change together.
  cairo_move_to(cr, x - size, y - size * 0.35);
  cairo_line_to(cr, x - size * 0.5, y - size * 0.85);
  cairo_line_to(cr, x + size * 0.5, y - size * 0.85);
  cairo_line_to(cr, x + size, y - size * 0.35);
  cairo_line_to(cr, x + size * 0.4, y - size * 0.35);
  cairo_line_to(cr, x, y - size * 0.1);
  cairo_line_to(cr, x - size * 0.4, y - size * 0.35);
  cairo_close_path(cr);
  FillWith(cr, palette::kWhite, 0.6);
}

void Sign(cairo_t* cr, const BadgeStyle& style, const Metal& metal, double outline) {
  const double y = SignY(style.shape);
  switch (style.sign) {
    case BadgeSign::kChevron:
      return Chevrons(cr, 1, y, metal, outline);
    case BadgeSign::kTwoChevrons:
      return Chevrons(cr, 2, y, metal, outline);
    case BadgeSign::kThreeChevrons:
      return Chevrons(cr, 3, y, metal, outline);
    case BadgeSign::kStar:
      StarPath(cr, 0, y + 1, 5, 21, 9);
      return OutlinedFill(cr, metal.light, palette::kInk, outline);
    case BadgeSign::kGem:
      return Gem(cr, 0, y, 18, Mix(Color::Rgb(style.face), palette::kWhite, 0.35), outline);
  }
}

void Body(cairo_t* cr, const BadgeStyle& style, const Metal& metal, double outline) {
  BodyPath(cr, style.shape, 1);
  // The gradient spans the tallest body, the diamond, at -56 to 56. A width of 2 * outline comes
  // to the full kOutline on the picture; the face and the sign pass half of that.
  OutlinedFill(cr, MetalPaint(metal, -56, 56), palette::kInk, 2 * outline);
  const Color face = Color::Rgb(style.face);
  const double scale = FaceScale(style.shape);
  BodyPath(cr, style.shape, scale);
  OutlinedFill(
      cr,
      LinearGradient(0, -40, 0, 40,
                     {{0, Mix(face, palette::kWhite, 0.3)}, {1, Mix(face, palette::kInk, 0.25)}}),
      metal.dark, outline);
  // A gloss over the upper half of the face.
  cairo_save(cr);
  // The ellipse reaches from y = -74 to -8 and is wider than the face, so it is clipped. Without
  // the restore afterwards the sign would be clipped too.
  BodyPath(cr, style.shape, scale);
  cairo_clip(cr);
  Ellipse(cr, {-60, -74, 120, 66});
  FillWith(cr, palette::kWhite, 0.22);
  cairo_restore(cr);
  Sign(cr, style, metal, outline);
}

void RibbonTails(cairo_t* cr, Color colour, double outline) {
  for (const double side : {-1.0, 1.0}) {
    cairo_move_to(cr, side * 6, 14);
    cairo_line_to(cr, side * 32, 14);
    cairo_line_to(cr, side * 50, 84);
    cairo_line_to(cr, side * 38, 76);
    cairo_line_to(cr, side * 26, 90);
    cairo_close_path(cr);
    OutlinedFill(cr, colour, palette::kInk, 2 * outline);
  }
}

// A leaf `length` long at (x, y), pointing along `angle`.
void LeafPath(cairo_t* cr, double x, double y, double angle, double length) {
  cairo_save(cr);
  cairo_translate(cr, x, y);
  cairo_rotate(cr, angle);
  const double half = length / 2, bulge = length * 0.3;
  cairo_move_to(cr, -half, 0);
  cairo_curve_to(cr, -half * 0.4, -bulge, half * 0.4, -bulge, half, 0);
  cairo_curve_to(cr, half * 0.4, bulge, -half * 0.4, bulge, -half, 0);
  cairo_close_path(cr);
  cairo_restore(cr);
}

// Two sprays of leaves round the lower body, meeting below it.
void Laurel(cairo_t* cr, const Metal& metal, double outline) {
  constexpr int kLeaves = 6;
  constexpr double kRadius = 60;
  for (const double side : {-1.0, 1.0}) {
    for (int leaf = 0; leaf < kLeaves; ++leaf) {
      // Measured from straight down: the leaves sit 0.25 to 2.05 radians, about 14 to 117 degrees,
      // up each side. Steps of 0.36 at radius 60 put them 21.6 apart, a little less than their
      // length of 24.
      const double angle = M_PI / 2 + side * (0.25 + leaf * 0.36);
      const double x = kRadius * std::cos(angle), y = 8 + kRadius * std::sin(angle);
      // Tangent to the spray, tipped outwards, pointing up its side.
      LeafPath(cr, x, y, angle + side * M_PI / 2 - side * 0.5, 24);
      OutlinedFill(cr, MetalPaint(metal, y - 10, y + 10), palette::kInk, 2 * outline);
    }
  }
}

void Wing(cairo_t* cr, double side) {
  // Multiplying x by side mirrors the wing. A curve stays within its control points, so the
  // outermost, x = 98 and y = -56, give the bounds used in ExtentOf.
  cairo_move_to(cr, side * 30, -30);
  cairo_curve_to(cr, side * 54, -52, side * 82, -56, side * 96, -44);
  cairo_curve_to(cr, side * 98, -30, side * 90, -20, side * 80, -18);
  cairo_curve_to(cr, side * 88, -6, side * 78, 6, side * 66, 4);
  cairo_curve_to(cr, side * 70, 16, side * 60, 26, side * 46, 22);
  cairo_curve_to(cr, side * 42, 30, side * 34, 30, side * 28, 24);
  cairo_close_path(cr);
}

void Wings(cairo_t* cr, const Metal& metal, double outline) {
  for (const double side : {-1.0, 1.0}) {
    Wing(cr, side);
    OutlinedFill(cr, LinearGradient(0, -56, 0, 30, {{0, palette::kWhite}, {1, metal.light}}),
                 palette::kInk, 2 * outline);
    // Lines between the feathers, following the scallops.
    for (const auto& [x0, y0, x1, y1] :
         {std::array{40.0, -22.0, 80.0, -18.0}, std::array{40.0, -6.0, 66.0, 4.0}}) {
      // The outer ends, (80, -18) and (66, 4), are joints between scallops in Wing and must move
      // with them.
      cairo_move_to(cr, side * x0, y0);
      cairo_line_to(cr, side * x1, y1);
    }
    SetColour(cr, metal.dark, 0.8);
    cairo_set_line_width(cr, outline * 0.7);
    cairo_set_line_cap(cr, CAIRO_LINE_CAP_ROUND);
    cairo_stroke(cr);
  }
}

void Crown(cairo_t* cr, Color jewel, double outline) {
  // The foot at y = -42 overlaps the top of the body, which lies between -47 and -56, so the crown
  // must be painted after it.
  cairo_move_to(cr, -34, -42);
  cairo_line_to(cr, -42, -80);
  cairo_line_to(cr, -20, -60);
  cairo_line_to(cr, 0, -90);
  cairo_line_to(cr, 20, -60);
  cairo_line_to(cr, 42, -80);
  cairo_line_to(cr, 34, -42);
  cairo_close_path(cr);
  // Always gold, whatever the badge's metal.
  const Metal gold = MetalOf(BadgeMetal::kGold);
  OutlinedFill(cr, MetalPaint(gold, -90, -42), palette::kInk, 2 * outline);
  RoundedRect(cr, {-37, -50, 74, 14}, 5);
  OutlinedFill(cr, gold.mid, palette::kInk, 2 * outline);
  for (const auto& [x, y] : {std::pair{-42.0, -80.0}, {0.0, -90.0}, {42.0, -80.0}})
    Circle(cr, x, y, 5);
  OutlinedFill(cr, palette::kWhite, palette::kInk, 2 * outline);
  Gem(cr, 0, -44, 8, jewel, outline);
}

void SmallStars(cairo_t* cr, const BadgeTrims& trims, double outline) {
  for (int star = 0; star < trims.stars; ++star) {
    // Beside the crown, or fanned out in an arc above the body.
    const double offset = star - (trims.stars - 1) / 2.0;
    const double x = trims.crown ? (offset < 0 ? -54 : 54) : offset * 34;
    const double y = trims.crown ? -66 : -72 + std::abs(offset) * 10;
    const double size = trims.crown || offset == 0 ? 13 : 11;
    StarPath(cr, x, y, 5, size, size * 0.45);
    OutlinedFill(cr, palette::kGold, palette::kInk, 2 * outline);
  }
}

void Rays(cairo_t* cr, const Metal& metal) {
  constexpr int kRays = 12;
  constexpr double kLength = 98;
  for (int ray = 0; ray < kRays; ++ray) {
    // The first ray is at 15 degrees and the rest follow 30 apart. Each spreads 8.25 degrees
    // either way, so just over half the circle is lit.
    const double angle = (ray + 0.5) * 2 * M_PI / kRays, spread = M_PI / kRays * 0.55;
    cairo_move_to(cr, 0, 0);
    cairo_line_to(cr, kLength * std::cos(angle - spread), kLength * std::sin(angle - spread));
    cairo_line_to(cr, kLength * std::cos(angle + spread), kLength * std::sin(angle + spread));
    cairo_close_path(cr);
  }
  // The colour reaches zero opacity at the rays' full length, so they fade out instead of ending
  // in an edge.
  FillWith(cr, RadialGradient({-kLength, -kLength, 2 * kLength, 2 * kLength},
                              {{0, metal.light}, {0.55, metal.mid}, {1, metal.mid.WithAlpha(0)}}));
}

}  // namespace

void DrawBadge(cairo_t* cr, int badge, double width, double height) {
  // A number outside the table throws std::out_of_range before any cairo state changes. A negative
  // one becomes a huge index in the cast, so it throws as well.
  const BadgeStyle& style = kBadgeStyles.at(static_cast<size_t>(badge));
  const BadgeTrims& trims = style.trims;
  const Metal metal = MetalOf(style.metal);
  const Extent extent = ExtentOf(style);
  const double room = kUnits - 2 * kMargin;
  // The tighter direction decides. A plain shield gives min(120 / 90, 120 / 102) = 1.18, and one
  // with every trim min(120 / 196, 120 / 190) = 0.61.
  const double scale = std::min(room / (2 * extent.halfWidth), room / (extent.bottom - extent.top));
  // Dividing by the scale cancels the cairo_scale below: about 2.55 for the plain shield and 4.9
  // for the full one.
  const double outline = kOutline / 2 / scale;
  cairo_save(cr);
  FitUnits(cr, width, height, kUnits, kUnits);
  cairo_translate(cr, kUnits / 2, kUnits / 2);
  cairo_scale(cr, scale, scale);
  // Takes effect on the drawing before the scale and the move above it, so the shift is in emblem
  // units: -(-48 + 54) / 2 = -3 for a plain shield.
  cairo_translate(cr, 0, -(extent.top + extent.bottom) / 2);
  if (trims.rays) Rays(cr, metal);
  if (trims.wings) Wings(cr, metal, outline);
  if (trims.ribbon) RibbonTails(cr, Mix(Color::Rgb(style.face), palette::kWhite, 0.15), outline);
  if (trims.laurel) Laurel(cr, metal, outline);
  Body(cr, style, metal, outline);
  if (trims.crown) Crown(cr, Color::Rgb(style.face), outline);
  SmallStars(cr, trims, outline);
  cairo_restore(cr);
}

}  // namespace art
