// The connectivity icon.
#include "art/WifiPictures.h"

#include <numbers>

#include "art/Drawing.h"
#include "art/Palette.h"

namespace art {

namespace {

constexpr double kUnits = 100;
// The shared centre of the dot and arcs sits low in the 100-unit square: the outermost arc reaches
// 64 + 5 above it, up to y = 11.
constexpr double kCentreX = 50, kCentreY = 80;
constexpr double kArcWidth = 10;
constexpr engine::Color kLit = engine::Color::Rgb(0xffffff);
constexpr engine::Color kDim = engine::Color::Rgb(0x9aa6c8);
constexpr engine::Color kSlash = engine::Color::Rgb(0xef4b55);

void Arc(cairo_t* cr, double radius, engine::Color colour) {
  constexpr double kHalfSpread = std::numbers::pi / 4;
  // An arc is joined by a line to any current point, so leftovers of an earlier path must go
  // first. With y pointing down, -pi / 2 is straight up, and the arc spans 45 degrees either side.
  cairo_new_path(cr);
  cairo_arc(cr, kCentreX, kCentreY, radius, -std::numbers::pi / 2 - kHalfSpread,
            -std::numbers::pi / 2 + kHalfSpread);
  SetColour(cr, colour);
  cairo_set_line_width(cr, kArcWidth);
  cairo_set_line_cap(cr, CAIRO_LINE_CAP_ROUND);
  cairo_stroke(cr);
}

}  // namespace

void DrawWifi(cairo_t* cr, double width, double height, int lit, bool connected) {
  cairo_save(cr);
  FitUnits(cr, width, height, kUnits, kUnits);
  cairo_new_path(cr);
  cairo_arc(cr, kCentreX, kCentreY, 8, 0, 2 * std::numbers::pi);
  SetColour(cr, connected ? kLit : kDim);
  cairo_fill(cr);
  constexpr double kRadii[] = {24, 44, 64};
  // Lighting goes from the inside out: with `lit` 2 the arcs of radius 24 and 44 are bright and 64
  // is dim.
  for (int arc = 0; arc < 3; ++arc) Arc(cr, kRadii[arc], connected && arc < lit ? kLit : kDim);
  if (!connected) {
    cairo_new_path(cr);
    cairo_move_to(cr, 18, 18);
    cairo_line_to(cr, 82, 88);
    SetColour(cr, kSlash);
    cairo_set_line_width(cr, kArcWidth);
    cairo_set_line_cap(cr, CAIRO_LINE_CAP_ROUND);
    cairo_stroke(cr);
  }
  cairo_restore(cr);
}

}  // namespace art
