// Draws the pawns of every set in the four seat colours, and the plain pawn shape for symbols.
#include "art/PawnPicture.h"

#include <algorithm>
#include <cmath>
#include <initializer_list>
#include <vector>

#include "art/Cairo.h"
#include "art/MarkPicture.h"
#include "art/Palette.h"

namespace art {

namespace {

using engine::Color;

constexpr double kMidX = kPawnSize.x / 2;
constexpr double kOutline = 4;
// Wider than most heads: at a pawn's size on the board the mark must read at a glance.
constexpr double kMarkRadius = 21;
constexpr double kBandWidth = 7;

// One step up the right-hand side of a pawn's body, in offsets from the middle line.
struct ProfileCurve {
  double c1x, c1y, c2x, c2y, x, y;
};

// Where the trims go on a shape: the round top, the collar and the front of the body.
struct TrimPlaces {
  double headY;
  double headRadius;
  double headSquash;  // below 1 where the top is a flat face seen at a slant
  double bandY;
  double ringY[2];
  double gemY;
  double gemSize;
};

PathPtr TakePath(cairo_t* cr) {
  PathPtr path{cairo_copy_path(cr)};
  cairo_new_path(cr);
  return path;
}

// A round slice seen from slightly above: its top face and its front side. Every path here runs
// clockwise, so overlapping parts fill as one shape.
void Disc(cairo_t* cr, std::vector<PathPtr>& parts, double topY, double rx, double ry,
          double thickness) {
  cairo_save(cr);
  cairo_translate(cr, kMidX, topY);
  cairo_scale(cr, rx, ry);
  cairo_new_sub_path(cr);
  cairo_arc(cr, 0, 0, 1, M_PI, 2 * M_PI);
  cairo_line_to(cr, 1, thickness / ry);
  cairo_arc(cr, 0, thickness / ry, 1, 0, M_PI);
  cairo_close_path(cr);
  cairo_restore(cr);
  parts.push_back(TakePath(cr));
  Ellipse(cr, {kMidX - rx, topY - ry, 2 * rx, 2 * ry});
  parts.push_back(TakePath(cr));
}

// A body mirrored about the middle line, from its bottom (`startX` either side of the middle at
// `startY`, rounded below by `sag`) up through `curves`.
void Profile(cairo_t* cr, std::vector<PathPtr>& parts, double startX, double startY, double sag,
             std::initializer_list<ProfileCurve> curves) {
  cairo_move_to(cr, kMidX - startX, startY);
  for (const auto& c : curves)
    cairo_curve_to(cr, kMidX - c.c1x, c.c1y, kMidX - c.c2x, c.c2y, kMidX - c.x, c.y);
  const ProfileCurve& top = *(curves.end() - 1);
  cairo_line_to(cr, kMidX + top.x, top.y);
  for (auto c = curves.end(); c != curves.begin();) {
    --c;
    const bool first = c == curves.begin();
    const double toX = first ? startX : (c - 1)->x, toY = first ? startY : (c - 1)->y;
    cairo_curve_to(cr, kMidX + c->c2x, c->c2y, kMidX + c->c1x, c->c1y, kMidX + toX, toY);
  }
  cairo_save(cr);
  cairo_translate(cr, kMidX, startY);
  cairo_scale(cr, startX, sag);
  cairo_arc(cr, 0, 0, 1, 0, M_PI);
  cairo_restore(cr);
  cairo_close_path(cr);
  parts.push_back(TakePath(cr));
}

void Head(cairo_t* cr, std::vector<PathPtr>& parts, double y, double radius) {
  Circle(cr, kMidX, y, radius);
  parts.push_back(TakePath(cr));
}

// The parts of a shape from back to front, in kPawnSize units; each base stands on kPawnFoot.
std::vector<PathPtr> ShapeParts(cairo_t* cr, PawnShape shape) {
  std::vector<PathPtr> parts;
  switch (shape) {
    case PawnShape::kPin:
      Disc(cr, parts, 110, 34, 11, 8);
      Profile(cr, parts, 27, 112, 8, {{24, 92, 12, 78, 10, 63}});
      Disc(cr, parts, 59, 17, 5, 5);
      Head(cr, parts, 40, 23);
      break;
    case PawnShape::kSlimPin:
      Disc(cr, parts, 110, 28, 9, 8);
      Profile(cr, parts, 21, 112, 6, {{19, 90, 9, 72, 7, 55}});
      Disc(cr, parts, 51, 13, 4, 4);
      Head(cr, parts, 35, 18);
      break;
    case PawnShape::kCone:
      Disc(cr, parts, 110, 34, 11, 8);
      Profile(cr, parts, 28, 112, 8, {{25, 98, 16, 78, 11, 62}});
      Head(cr, parts, 44, 22);
      break;
    case PawnShape::kChess:
      Disc(cr, parts, 108, 38, 12, 10);
      Disc(cr, parts, 100, 28, 8, 6);
      Profile(cr, parts, 20, 103, 6, {{16, 88, 8, 76, 8, 64}});
      Disc(cr, parts, 59, 20, 6, 5);
      Head(cr, parts, 40, 20);
      break;
    case PawnShape::kBowling:
      Disc(cr, parts, 110, 26, 8, 8);
      Profile(cr, parts, 19, 112, 6, {{32, 100, 30, 76, 9, 58}});
      Head(cr, parts, 40, 19);
      break;
    case PawnShape::kPeg:
      Disc(cr, parts, 110, 32, 10, 8);
      Profile(cr, parts, 18, 112, 6, {{18, 92, 18, 72, 18, 56}});
      Disc(cr, parts, 51, 23, 7, 6);
      Head(cr, parts, 34, 21);
      break;
    case PawnShape::kPuck:
      Disc(cr, parts, 96, 42, 13, 22);
      Disc(cr, parts, 84, 28, 10, 10);
      break;
  }
  return parts;
}

TrimPlaces PlacesFor(PawnShape shape) {
  switch (shape) {
    case PawnShape::kPin:
      return {40, 23, 1, 61, {80, 94}, 93, 11};
    case PawnShape::kSlimPin:
      return {35, 18, 1, 53, {76, 92}, 88, 9};
    case PawnShape::kCone:
      return {44, 22, 1, 66, {82, 96}, 92, 12};
    case PawnShape::kChess:
      return {40, 20, 1, 61, {80, 92}, 85, 10};
    case PawnShape::kBowling:
      return {40, 19, 1, 60, {80, 92}, 88, 11};
    case PawnShape::kPeg:
      return {34, 21, 1, 54, {80, 96}, 86, 11};
    case PawnShape::kPuck:
      return {84, 20, 0.5, 108, {103, 113}, 109, 9};
  }
  return {};
}

void AppendAll(cairo_t* cr, const std::vector<PathPtr>& parts) {
  for (const auto& part : parts) cairo_append_path(cr, part.get());
}

// Lit from the upper left, so the colour runs light to dark across the pawn.
PatternPtr BodyPaint(PawnFinish finish, Color colour) {
  const Color light = Mix(colour, palette::kWhite, 0.45), dark = Mix(colour, palette::kInk, 0.35);
  const double left = kMidX - 40, right = kMidX + 40;
  switch (finish) {
    case PawnFinish::kGlossy:
      return LinearGradient(left, 0, right, 0, {{0, light}, {0.38, colour}, {1, dark}});
    case PawnFinish::kMatte: {
      const Color shade = Mix(colour, palette::kInk, 0.2);
      return LinearGradient(left, 0, right, 0,
                            {{0, colour}, {0.62, colour}, {0.62, shade}, {1, shade}});
    }
    case PawnFinish::kMetal:
      return LinearGradient(left, 0, right, 0,
                            {{0, dark},
                             {0.25, Mix(colour, palette::kWhite, 0.6)},
                             {0.45, colour},
                             {0.78, dark},
                             {0.92, Mix(colour, palette::kWhite, 0.25)},
                             {1, dark}});
  }
  return nullptr;
}

void Shadow(cairo_t* cr) {
  const Box shadow{kMidX - 44, kPawnFoot.y - 8, 88, 24};
  Ellipse(cr, shadow);
  FillWith(cr, RadialGradient(shadow, {{0, Color::Rgb(0x000000, 90)},
                                       {0.6, Color::Rgb(0x000000, 60)},
                                       {1, Color::Rgb(0x000000, 0)}}));
}

void Gloss(cairo_t* cr, PawnFinish finish, const TrimPlaces& places,
           const std::vector<PathPtr>& parts) {
  if (finish == PawnFinish::kMatte) return;
  const double r = places.headRadius;
  const double strength = finish == PawnFinish::kGlossy ? 0.8 : 0.95;
  cairo_save(cr);
  AppendAll(cr, parts);
  cairo_clip(cr);
  Ellipse(cr, {kMidX - r * 0.62, places.headY - r * 0.72 * places.headSquash, r * 0.58,
               r * 0.42 * places.headSquash});
  FillWith(cr, palette::kWhite, strength);
  // A streak down the body, where the pawn has a body below its collar.
  const double streak = kPawnFoot.y - places.bandY - 14;
  if (finish == PawnFinish::kGlossy && streak > 0) {
    RoundedRect(cr, {kMidX - 20, places.bandY + 10, 6, streak}, 3);
    FillWith(cr, palette::kWhite, 0.3);
  }
  cairo_restore(cr);
}

// A curved band round the body, following the silhouette.
void Bands(cairo_t* cr, const std::vector<PathPtr>& parts, std::initializer_list<double> rows,
           double thickness, Color colour) {
  cairo_save(cr);
  AppendAll(cr, parts);
  cairo_clip(cr);
  for (const double y : rows) {
    cairo_move_to(cr, 0, y);
    cairo_curve_to(cr, kMidX * 0.66, y + 6, kMidX * 1.34, y + 6, kPawnSize.x, y);
  }
  SetColour(cr, colour);
  cairo_set_line_width(cr, thickness);
  cairo_stroke(cr);
  cairo_restore(cr);
}

void Crown(cairo_t* cr, const TrimPlaces& places, Color outline) {
  const double r = places.headRadius, w = r * 1.5, h = r * 0.9;
  const double base = places.headY - r * 0.6, left = kMidX - w / 2, right = kMidX + w / 2;
  cairo_move_to(cr, left, base);
  cairo_line_to(cr, left - w * 0.06, base - h);
  cairo_line_to(cr, kMidX - w / 4, base - h * 0.5);
  cairo_line_to(cr, kMidX, base - h * 1.15);
  cairo_line_to(cr, kMidX + w / 4, base - h * 0.5);
  cairo_line_to(cr, right + w * 0.06, base - h);
  cairo_line_to(cr, right, base);
  cairo_curve_to(cr, kMidX + w / 4, base + h * 0.2, kMidX - w / 4, base + h * 0.2, left, base);
  cairo_close_path(cr);
  OutlinedFill(cr, palette::kGold, outline, kOutline * 0.9);
  for (const double dx : {-w / 2 - w * 0.06, 0.0, w / 2 + w * 0.06}) {
    Circle(cr, kMidX + dx, base - h * (dx == 0 ? 1.15 : 1), r * 0.12);
  }
  FillWith(cr, palette::kWhite);
}

void Gem(cairo_t* cr, const TrimPlaces& places, Color outline) {
  const double s = places.gemSize, y = places.gemY;
  cairo_move_to(cr, kMidX, y - s);
  cairo_line_to(cr, kMidX + s * 0.8, y - s * 0.15);
  cairo_line_to(cr, kMidX, y + s);
  cairo_line_to(cr, kMidX - s * 0.8, y - s * 0.15);
  cairo_close_path(cr);
  OutlinedFill(cr, Color::Rgb(0xBFEFFF), outline, kOutline * 0.7);
  // The upper facets catch the light.
  cairo_move_to(cr, kMidX, y - s);
  cairo_line_to(cr, kMidX + s * 0.8, y - s * 0.15);
  cairo_line_to(cr, kMidX, y + s * 0.05);
  cairo_line_to(cr, kMidX - s * 0.8, y - s * 0.15);
  cairo_close_path(cr);
  FillWith(cr, palette::kWhite);
}

bool TrimsTheHead(PawnTrim trim) {
  return trim == PawnTrim::kStar || trim == PawnTrim::kHeart || trim == PawnTrim::kCrown;
}

// The head is where a pawn is seen first, even behind another; a trimmed head sends the mark to
// the front of the body, where no head trim reaches.
void Mark(cairo_t* cr, MarkShape mark, const PawnSet& style, const TrimPlaces& places) {
  double y = TrimsTheHead(style.trim) ? places.gemY : places.headY;
  // A band round the collar pushes the mark up, off the band.
  if (style.trim == PawnTrim::kBand) y = std::min(y, places.bandY - kBandWidth / 2 - kMarkRadius);
  DrawMark(cr, mark, kMidX, y, kMarkRadius);
}

void Trim(cairo_t* cr, PawnTrim trim, const TrimPlaces& places, const std::vector<PathPtr>& parts,
          Color outline) {
  const double r = places.headRadius;
  auto onHead = [&](auto&& path) {
    cairo_save(cr);
    cairo_translate(cr, kMidX, places.headY);
    cairo_scale(cr, 1, places.headSquash);
    path();
    cairo_restore(cr);
    OutlinedFill(cr, palette::kWhite, outline, kOutline * 0.6);
  };
  switch (trim) {
    case PawnTrim::kNone:
      break;
    case PawnTrim::kStar:
      onHead([&] { StarPath(cr, 0, r * 0.06, 5, r * 0.62, r * 0.28); });
      break;
    case PawnTrim::kHeart:
      onHead([&] { HeartPath(cr, {-r * 0.55, -r * 0.45, r * 1.1, r * 0.95}); });
      break;
    case PawnTrim::kRings:
      Bands(cr, parts, {places.ringY[0], places.ringY[1]}, 5, palette::kWhite);
      break;
    case PawnTrim::kBand:
      Bands(cr, parts, {places.bandY}, kBandWidth, palette::kGold);
      break;
    case PawnTrim::kGem:
      Gem(cr, places, outline);
      break;
    case PawnTrim::kCrown:
      Crown(cr, places, outline);
      break;
  }
}

}  // namespace

void DrawPawn(cairo_t* cr, int set, Color colour, double width, double height,
              std::optional<MarkShape> mark) {
  DrawPawn(cr, kPawnSets.at(static_cast<size_t>(set)), colour, width, height, mark);
}

void DrawPawn(cairo_t* cr, const PawnSet& style, Color colour, double width, double height,
              std::optional<MarkShape> mark) {
  cairo_save(cr);
  FitUnits(cr, width, height, kPawnSize.x, kPawnSize.y);
  Shadow(cr);
  const std::vector<PathPtr> parts = ShapeParts(cr, style.shape);
  const Color outline = Mix(colour, palette::kInk, 0.8);
  // The whole silhouette's outline first; the fills then cover its inner half, so only the outer
  // edge stays dark while each part still gets a fine edge where it overlaps the one behind.
  AppendAll(cr, parts);
  cairo_set_line_join(cr, CAIRO_LINE_JOIN_ROUND);
  SetColour(cr, outline);
  cairo_set_line_width(cr, 2 * kOutline);
  cairo_stroke(cr);
  const PatternPtr paint = BodyPaint(style.finish, colour);
  cairo_set_line_width(cr, 1.6);
  for (const auto& part : parts) {
    cairo_append_path(cr, part.get());
    cairo_set_source(cr, paint.get());
    cairo_fill_preserve(cr);
    SetColour(cr, outline, 0.5);
    cairo_stroke(cr);
  }
  const TrimPlaces places = PlacesFor(style.shape);
  Gloss(cr, style.finish, places, parts);
  // Over the gloss, which would wash out the mark's edge, and under the trim, which stays whole.
  if (mark) Mark(cr, *mark, style, places);
  Trim(cr, style.trim, places, parts, outline);
  cairo_restore(cr);
}

void PawnSilhouette(cairo_t* cr, const Box& box) {
  // Building the parts takes the current path, so the caller's is put back in front of them.
  const PathPtr before{cairo_copy_path(cr)};
  cairo_save(cr);
  cairo_translate(cr, box.x, box.y);
  cairo_scale(cr, box.width / kPawnSize.x, box.height / kPawnSize.y);
  const std::vector<PathPtr> parts = ShapeParts(cr, PawnShape::kPin);
  cairo_restore(cr);
  cairo_append_path(cr, before.get());
  cairo_save(cr);
  cairo_translate(cr, box.x, box.y);
  cairo_scale(cr, box.width / kPawnSize.x, box.height / kPawnSize.y);
  AppendAll(cr, parts);
  cairo_restore(cr);
}

}  // namespace art
