// Draws the dice of every skin: a rounded body with a soft shadow and the pips of one face.
#include "art/DicePicture.h"

#include "art/DiceCatalog.h"
#include "art/Drawing.h"
#include "art/Palette.h"
#include "art/PawnCatalog.h"
#include "art/PawnPicture.h"

namespace art {

namespace {

using engine::Color;

// The die is drawn in a kSide-unit square; the body leaves room for its shadow below.
constexpr double kSide = 120;
// Leaves 9 units at each side and 12 below. The shadow in DrawDie reaches at most 5.4 units past
// the body and is moved down 5, so it ends at 118.4, inside the 120-unit square.
constexpr Box kBody{9, 6, 102, 102};
constexpr double kRadius = 24;
// Height of the darker strip left showing under the front face, which makes the die look thick.
constexpr double kLip = 7;

// Only adds to the current path, so Pips can gather a whole face and paint it once. The factors on
// `r` adjust each shape's size relative to the round pip.
void PipPath(cairo_t* cr, PipShape shape, engine::Vec2 centre, double r) {
  const double x = centre.x, y = centre.y;
  switch (shape) {
    case PipShape::kRound:
      Circle(cr, x, y, r);
      break;
    case PipShape::kSquare:
      RoundedRect(cr, {x - r * 0.9, y - r * 0.9, r * 1.8, r * 1.8}, r * 0.4);
      break;
    case PipShape::kHeart:
      HeartPath(cr, {x - r * 1.15, y - r * 0.95, r * 2.3, r * 2.05});
      break;
    case PipShape::kStar:
      StarPath(cr, x, y + r * 0.08, 5, r * 1.35, r * 0.6);
      break;
    case PipShape::kDiamond:
      cairo_move_to(cr, x, y - r * 1.25);
      cairo_line_to(cr, x + r * 1.05, y);
      cairo_line_to(cr, x, y + r * 1.25);
      cairo_line_to(cr, x - r * 1.05, y);
      cairo_close_path(cr);
      break;
    case PipShape::kRing:
      Circle(cr, x, y, r);
      Circle(cr, x, y, r * 0.45);
      break;
  }
}

void Pips(cairo_t* cr, const DiceSkin& skin, const Box& face, int value) {
  const Color pip = Color::Rgb(skin.pip);
  if (value == kRestingFace) {
    // The pawn's height is 56% of the face and its width follows from kPawnSize, so its
    // proportions hold. The skin's pip shape plays no part here.
    const double height = face.height * 0.56, width = height * kPawnSize.x / kPawnSize.y;
    PawnSilhouette(cr, {face.CentreX() - width / 2, face.CentreY() - height * 0.5, width, height});
    FillWith(cr, pip);
    return;
  }
  const double radius = face.width * 0.085;
  // A value outside 0 to 6 yields no centres, so the face stays blank.
  for (const engine::Vec2 centre : DiePips(face, value)) PipPath(cr, skin.pipShape, centre, radius);
  // Even-odd turns the inner circle of a ring pip into its hole.
  cairo_set_fill_rule(cr, CAIRO_FILL_RULE_EVEN_ODD);
  cairo_set_line_join(cr, CAIRO_LINE_JOIN_ROUND);
  SetColour(cr, pip);
  cairo_fill_preserve(cr);
  // Stroking over the fill in the same colour softens the corners and grows each pip by a tenth of
  // its radius.
  cairo_set_line_width(cr, radius * 0.2);
  cairo_stroke(cr);
  cairo_set_fill_rule(cr, CAIRO_FILL_RULE_WINDING);
}

}  // namespace

void DrawDie(cairo_t* cr, int skin, int face, double width, double height) {
  // Throws for a skin outside the catalogue, before any cairo state is saved.
  const DiceSkin& style = kDiceSkins.at(static_cast<size_t>(skin - 1));
  cairo_save(cr);
  FitUnits(cr, width, height, kSide, kSide);
  const Color top = Color::Rgb(style.top), bottom = Color::Rgb(style.bottom);
  DropShadow(cr, kBody, kRadius, 12, 5, palette::kInk.WithAlpha(80));
  RoundedRect(cr, kBody, kRadius);
  FillWith(cr, Mix(bottom, palette::kInk, 0.3));
  const Box front{kBody.x, kBody.y, kBody.width, kBody.height - kLip};
  RoundedRect(cr, front, kRadius);
  FillWith(cr, LinearGradient(0, front.y, 0, front.y + front.height, {{0, top}, {1, bottom}}));
  // A highlight over the upper 42% of the front. It fades to zero alpha, so its lower edge does
  // not show.
  const Box shine{front.x + 8, front.y + 5, front.width - 16, front.height * 0.42};
  RoundedRect(cr, shine, kRadius - 8);
  FillWith(cr,
           LinearGradient(0, shine.y, 0, shine.y + shine.height,
                          {{0, palette::kWhite.WithAlpha(70)}, {1, palette::kWhite.WithAlpha(0)}}));
  Pips(cr, style, front, face);
  cairo_restore(cr);
}

}  // namespace art
