// The game's logo: the word "Pawnvale" beside a tumbling die and a pawn.
#include "art/Logo.h"

#include <algorithm>
#include <array>
#include <cmath>

#include "art/Drawing.h"
#include "art/Palette.h"

namespace art {

namespace {

using engine::Color;

// Paints the logo in a fixed space of kLogoWidth x kLogoHeight units, which DrawLogo fits to the
// caller's area. The die and the pawn each move to an origin of their own and restore the state
// afterwards, while the word measures itself to fill the box it is given. All three are built from
// back to front, so the order of the paint calls decides what stays visible.
constexpr const char* kWord = "Pawnvale";

void DrawDie(cairo_t* cr, double x, double y, double side) {
  cairo_save(cr);
  cairo_translate(cr, x, y);
  // Turns the die about 11 degrees anticlockwise; since the translation comes first, it turns
  // about its own centre.
  cairo_rotate(cr, -0.2);
  const Box body{-side / 2, -side / 2, side, side};
  const double radius = side * 0.22;
  DropShadow(cr, body, radius, side * 0.12, side * 0.06, palette::kInk.WithAlpha(77));
  RoundedRect(cr, body, radius);
  FillWith(cr, palette::kSilver);
  // The face ends 7% of the side short, leaving a silver strip along the bottom as the die's
  // thickness: 14 units for a side of 200.
  RoundedRect(cr, {body.x, body.y, body.width, body.height - side * 0.07}, radius);
  FillWith(
      cr, LinearGradient(0, body.y, 0, body.y + side, {{0, palette::kWhite}, {1, palette::kMist}}));
  // Five pips in the four player colours around an ink centre.
  const std::array colours = {palette::kRed, palette::kGreen, palette::kInk, palette::kYellow,
                              palette::kBlue};
  // Colours are matched to pips by index, so the number asked for here must not exceed the array's
  // length.
  const auto pips = DiePips(body.Inset(side * 0.02), 5);
  for (size_t i = 0; i < pips.size(); ++i) {
    cairo_new_sub_path(cr);
    cairo_arc(cr, pips[i].x, pips[i].y, side * 0.095, 0, 2 * M_PI);
    FillWith(cr, colours[i]);
  }
  cairo_restore(cr);
}

void DrawPawn(cairo_t* cr, double x, double baseY, double height, Color colour) {
  // The pawn is drawn 100 units tall with its origin at the middle of the foot, so y is negative
  // upwards.
  const double unit = height / 100;
  cairo_save(cr);
  cairo_translate(cr, x, baseY);
  cairo_scale(cr, unit, unit);
  const Color outline = palette::kInk;
  auto shape = [&] {
    cairo_new_path(cr);
    RoundedRect(cr, {-34, -16, 68, 16}, 8);
    cairo_move_to(cr, -26, -14);
    cairo_curve_to(cr, -22, -40, -10, -52, -9, -64);
    cairo_line_to(cr, 9, -64);
    cairo_curve_to(cr, 10, -52, 22, -40, 26, -14);
    cairo_close_path(cr);
    cairo_new_sub_path(cr);
    cairo_arc(cr, 0, -76, 19, 0, 2 * M_PI);
  };
  // The stroke goes under the fill, which hides its inner half and the seams between foot, body
  // and head. That leaves a 6-unit edge round the whole figure. Stroking clears the path, so the
  // shape is built again for the fill.
  shape();
  SetColour(cr, outline);
  cairo_set_line_width(cr, 12);
  cairo_set_line_join(cr, CAIRO_LINE_JOIN_ROUND);
  cairo_stroke(cr);
  shape();
  FillWith(cr, colour);
  cairo_arc(cr, -7, -82, 6, 0, 2 * M_PI);
  FillWith(cr, palette::kWhite, 0.7);
  cairo_restore(cr);
}

void DrawWord(cairo_t* cr, const Box& room) {
  SetDejaVuSans(cr, CAIRO_FONT_WEIGHT_BOLD);
  cairo_set_font_size(cr, 100);
  cairo_text_extents_t extents;
  cairo_text_extents(cr, kWord, &extents);
  // Scales from a trial size of 100. If the word measured 500 x 80 there, a room of 628 x 190
  // would give min(1.256, 2.375) and a size of 125.6.
  const double size = 100 * std::min(room.width / extents.width, room.height / extents.height);
  cairo_set_font_size(cr, size);
  cairo_text_extents(cr, kWord, &extents);
  // The bearings are the offsets from the pen position to the ink's top left corner, so
  // subtracting them centres the visible letters and not the pen. y_bearing is negative here,
  // which moves the baseline down.
  const double left = room.x + (room.width - extents.width) / 2 - extents.x_bearing;
  const double baseline = room.y + (room.height - extents.height) / 2 - extents.y_bearing;
  const double outline = size * 0.12, depth = size * 0.07;
  auto word = [&](double dy) {
    cairo_new_path(cr);
    cairo_move_to(cr, left, baseline + dy);
    cairo_text_path(cr, kWord);
  };
  cairo_set_line_join(cr, CAIRO_LINE_JOIN_ROUND);
  // A raised look: an ink slab below, then the ink outline, then the letters on top.
  SetColour(cr, palette::kInk);
  // Twice the wanted outline, because a stroke is centred on the letter's edge and its inner half
  // is covered by the fill.
  cairo_set_line_width(cr, 2 * outline);
  word(depth);
  cairo_fill_preserve(cr);
  cairo_stroke(cr);
  word(0);
  // Keeps the letters' path for the gradient fill that follows.
  cairo_stroke_preserve(cr);
  FillWith(cr, LinearGradient(0, baseline + extents.y_bearing, 0, baseline,
                              {{0, palette::kWhite}, {1, Color::Rgb(0xFFF1C2)}}));
}

}  // namespace

void DrawLogo(cairo_t* cr, double width, double height) {
  cairo_save(cr);
  FitUnits(cr, width, height, kLogoWidth, kLogoHeight);
  DrawDie(cr, 138, 168, 200);
  DrawPawn(cr, 282, 322, 150, palette::kRed);
  // The room is centred on the logo's mid-height of 180. Only the letters are fitted to it; the
  // outline and the slab reach beyond.
  DrawWord(cr, {352, 85, 628, 190});
  cairo_restore(cr);
}

}  // namespace art
