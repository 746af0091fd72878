/*
 * Paints the shop's pictures in two ways. The icons are laid out in a 100 x 100 unit square that
 * FitUnits maps onto the requested size, while the previews split the requested area into parts
 * and let InArea hand each one to the pawn or die painter. Both ways bracket their transform with
 * a save and a restore, so the caller's coordinates come back unchanged.
 */
#include "art/ShopPictures.h"

#include "art/DicePicture.h"
#include "art/Drawing.h"
#include "art/Palette.h"
#include "art/PawnCatalog.h"
#include "art/PawnPicture.h"

namespace art {

namespace {

constexpr engine::Color kScreen = engine::Color::Rgb(0xEF4B55);
constexpr engine::Color kScreenDark = engine::Color::Rgb(0xB8303B);

// The point (x, y) is not the middle of the bounding box: the shape reaches 0.4 of `size` to the
// left and 0.5 to the right. At x = 52 and size 30 it runs from 40 to 67.
void PlayTriangle(cairo_t* cr, double x, double y, double size) {
  cairo_move_to(cr, x - size * 0.4, y - size * 0.5);
  cairo_line_to(cr, x + size * 0.5, y);
  cairo_line_to(cr, x - size * 0.4, y + size * 0.5);
  cairo_close_path(cr);
  FillWith(cr, palette::kWhite);
}

// Draws `draw` into the sub-area (x, y, width, height) of the picture.
template <typename Draw>
void InArea(cairo_t* cr, const Box& area, Draw draw) {
  // `draw` sees its own area starting at (0, 0). Nothing is clipped, so it has to keep within the
  // width and height it gets.
  cairo_save(cr);
  cairo_translate(cr, area.x, area.y);
  draw(area.width, area.height);
  cairo_restore(cr);
}

}  // namespace

void DrawVideoIcon(cairo_t* cr, double width, double height) {
  cairo_save(cr);
  FitUnits(cr, width, height, 100, 100);
  RoundedRect(cr, {6, 16, 88, 64}, 14);
  OutlinedFill(cr, LinearGradient(0, 16, 0, 80, {{0, kScreen}, {1, kScreenDark}}), palette::kWhite,
               5);
  PlayTriangle(cr, 52, 48, 30);
  RoundedRect(cr, {30, 84, 40, 8}, 4);
  FillWith(cr, palette::kWhite);
  cairo_restore(cr);
}

void DrawVideoTag(cairo_t* cr, double width, double height) {
  cairo_save(cr);
  FitUnits(cr, width, height, 100, 100);
  Circle(cr, 50, 50, 44);
  OutlinedFill(cr, LinearGradient(0, 6, 0, 94, {{0, kScreen}, {1, kScreenDark}}), palette::kWhite,
               6);
  // Film perforations round the play mark say "video" at a glance, even at tile size.
  for (const double y : {22.0, 78.0}) {
    for (const double x : {34.0, 50.0, 66.0}) {
      RoundedRect(cr, {x - 5, y - 4, 10, 8}, 2);
      FillWith(cr, palette::kWhite, 0.85);
    }
  }
  PlayTriangle(cr, 53, 50, 30);
  cairo_restore(cr);
}

void DrawPawnSetPreview(cairo_t* cr, int set, double width, double height) {
  // The slots are counted from kPawnColours but filled from kSeatColours, so both need the same
  // length for the row to span the width.
  const double slot = width / static_cast<double>(kPawnColours.size());
  // Yellow, green, red, blue: the seat order of every match.
  for (size_t seat = 0; seat < palette::kSeatColours.size(); ++seat) {
    InArea(cr, {slot * static_cast<double>(seat), 0, slot, height},
           [&](double w, double h) { DrawPawn(cr, set, palette::kSeatColours[seat], w, h); });
  }
}

void DrawDiceSkinPreview(cairo_t* cr, int skin, double width, double height) {
  // Each die takes 62% of both sides. In a 100 x 100 area the six covers 0 to 62 and the three 38
  // to 100, so the later three lies over the six's corner.
  InArea(cr, {0, 0, width * 0.62, height * 0.62},
         [&](double w, double h) { DrawDie(cr, skin, 6, w, h); });
  InArea(cr, {width * 0.38, height * 0.38, width * 0.62, height * 0.62},
         [&](double w, double h) { DrawDie(cr, skin, 3, w, h); });
}

}  // namespace art
