// Icons of the music player, drawn on a 100-unit square.
#include "art/MusicPictures.h"

#include <cmath>
#include <numbers>

#include "art/Drawing.h"
#include "art/Palette.h"

namespace art {

namespace {

// Switches cr to a 100 by 100 unit space, then fills or strokes a few fixed shapes in it. Square
// changes the transform without saving it, so it is still in force when a drawing function
// returns; a caller that draws more on the same cr must save and restore around the call.
constexpr double kUnits = 100;

void Square(cairo_t* cr, double width, double height) {
  FitUnits(cr, width, height, kUnits, kUnits);
}

// A triangle pointing right, its left edge at `left`.
void RightTriangle(cairo_t* cr, double left, double right) {
  cairo_move_to(cr, left, 18);
  cairo_line_to(cr, right, 50);
  cairo_line_to(cr, left, 82);
  cairo_close_path(cr);
}

void Fill(cairo_t* cr) { FillWith(cr, palette::kWhite); }

// Two triangles and a bar: the skip icon pointing right.
void SkipRight(cairo_t* cr) {
  // The triangles overlap from 46 to 50, and the bar overlaps the second tip from 80 to 82. All
  // three outlines run clockwise, so cairo's default winding rule fills them as one solid shape.
  RightTriangle(cr, 14, 50);
  RightTriangle(cr, 46, 82);
  cairo_rectangle(cr, 80, 18, 8, 64);
  Fill(cr);
}

// Points up when tipY is less than baseY, since y grows downwards.
void Chevron(cairo_t* cr, double tipY, double baseY) {
  cairo_move_to(cr, 20, baseY);
  cairo_line_to(cr, 50, tipY);
  cairo_line_to(cr, 80, baseY);
  SetColour(cr, palette::kWhite);
  cairo_set_line_width(cr, 14);
  cairo_set_line_cap(cr, CAIRO_LINE_CAP_ROUND);
  cairo_set_line_join(cr, CAIRO_LINE_JOIN_ROUND);
  cairo_stroke(cr);
}

}  // namespace

void DrawPlayIcon(cairo_t* cr, double width, double height) {
  Square(cr, width, height);
  RightTriangle(cr, 26, 82);
  Fill(cr);
}

void DrawPauseIcon(cairo_t* cr, double width, double height) {
  Square(cr, width, height);
  RoundedRect(cr, {24, 18, 18, 64}, 4);
  RoundedRect(cr, {58, 18, 18, 64}, 4);
  Fill(cr);
}

void DrawNextIcon(cairo_t* cr, double width, double height) {
  Square(cr, width, height);
  SkipRight(cr);
}

void DrawPreviousIcon(cairo_t* cr, double width, double height) {
  Square(cr, width, height);
  // Maps x to 100 - x, so the bar at 80 to 88 lands at 12 to 20. The translate must come before
  // the scale.
  cairo_translate(cr, kUnits, 0);
  cairo_scale(cr, -1, 1);
  SkipRight(cr);
}

void DrawUpIcon(cairo_t* cr, double width, double height) {
  Square(cr, width, height);
  Chevron(cr, 28, 70);
}

void DrawDownIcon(cairo_t* cr, double width, double height) {
  Square(cr, width, height);
  Chevron(cr, 72, 30);
}

void DrawRemoveIcon(cairo_t* cr, double width, double height) {
  Square(cr, width, height);
  cairo_move_to(cr, 26, 26);
  cairo_line_to(cr, 74, 74);
  cairo_move_to(cr, 74, 26);
  cairo_line_to(cr, 26, 74);
  SetColour(cr, palette::kWhite);
  cairo_set_line_width(cr, 14);
  cairo_set_line_cap(cr, CAIRO_LINE_CAP_ROUND);
  cairo_stroke(cr);
}

void DrawMusicDisc(cairo_t* cr, double width, double height) {
  Square(cr, width, height);
  Circle(cr, 50, 50, 48);
  FillWith(cr, palette::kInk);
  // Grooves, and one bright sector so the turning shows.
  SetColour(cr, palette::kWhite, 0.18);
  cairo_set_line_width(cr, 1.5);
  // Gives radii 22, 27, 32, 37 and 42, outside the label of radius 18.
  for (double radius = 22; radius < 46; radius += 5) {
    Circle(cr, 50, 50, radius);
    cairo_stroke(cr);
  }
  // Starting at the centre makes cairo_arc add the wedge's first straight edge.
  cairo_move_to(cr, 50, 50);
  cairo_arc(cr, 50, 50, 46, -std::numbers::pi / 2, -std::numbers::pi / 3);
  cairo_close_path(cr);
  FillWith(cr, palette::kWhite, 0.35);
  Circle(cr, 50, 50, 18);
  FillWith(cr, palette::kGold);
  Circle(cr, 50, 50, 4);
  FillWith(cr, palette::kInk);
}

}  // namespace art
