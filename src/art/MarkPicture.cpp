// Draws the colour-blind marks: one light shape with a dark edge per colour, read without colour.
#include "art/MarkPicture.h"

#include <algorithm>
#include <cmath>

#include "art/Drawing.h"
#include "art/Palette.h"

namespace art {

namespace {

// The edge is thick enough to stay a line of its own at a pawn's size on the smallest window.
constexpr double kEdge = 0.6;

// The shapes in the square from -1 to 1. The circle stays well inside the square's corners:
// shrunk to a few pixels the two must still differ by more than their edges' rounding.
void ShapePath(cairo_t* cr, MarkShape shape) {
  switch (shape) {
    case MarkShape::kCircle:
      Circle(cr, 0, 0, 0.72);
      break;
    case MarkShape::kSquare:
      RoundedRect(cr, {-0.86, -0.86, 1.72, 1.72}, 0.08);
      break;
    case MarkShape::kTriangle:
      // Its weight sits low, so it is lifted to look centred.
      cairo_move_to(cr, 0, -0.96);
      cairo_line_to(cr, 0.96, 0.74);
      cairo_line_to(cr, -0.96, 0.74);
      cairo_close_path(cr);
      break;
    case MarkShape::kDiamond:
      // Narrow, so its points stand out from the circle's round.
      cairo_move_to(cr, 0, -1);
      cairo_line_to(cr, 0.64, 0);
      cairo_line_to(cr, 0, 1);
      cairo_line_to(cr, -0.64, 0);
      cairo_close_path(cr);
      break;
  }
}

}  // namespace

void DrawMark(cairo_t* cr, MarkShape shape, double x, double y, double radius) {
  // The path is built in unit space and stroked in the caller's, so the edge keeps its width.
  const double inner = radius / (1 + kEdge / 2);
  cairo_save(cr);
  cairo_translate(cr, x, y);
  cairo_scale(cr, inner, inner);
  ShapePath(cr, shape);
  cairo_restore(cr);
  cairo_set_line_join(cr, CAIRO_LINE_JOIN_ROUND);
  OutlinedFill(cr, palette::kWhite, palette::kInk, kEdge * inner);
}

void DrawMarkPicture(cairo_t* cr, MarkShape shape, double width, double height) {
  DrawMark(cr, shape, width / 2, height / 2, std::min(width, height) / 2);
}

}  // namespace art
