// Icons drawn on a 100-unit square.
#include "art/HeaderPictures.h"

#include <cmath>
#include <numbers>

#include "art/Drawing.h"
#include "art/Palette.h"

namespace art {

namespace {

// Draws each icon as layers of flat shapes, painted from back to front. Every public function
// hands its drawing to InUnits, which scales a 100 x 100 space to the caller's area and restores
// the cairo state afterwards. Coordinates and line widths inside the drawings are therefore in
// those units and not in the caller's.
constexpr double kUnits = 100;
constexpr double kPi = std::numbers::pi;
constexpr engine::Color kCoinRim = engine::Color::Rgb(0xE0A100);
constexpr engine::Color kCoinFace = engine::Color::Rgb(0xFFD84A);
constexpr engine::Color kGemLight = engine::Color::Rgb(0x7FD3FF);
constexpr engine::Color kGemDark = engine::Color::Rgb(0x2A6FD6);
constexpr engine::Color kChestWood = engine::Color::Rgb(0xA4632B);
constexpr engine::Color kChestLid = engine::Color::Rgb(0xC57A36);
constexpr engine::Color kRankBack = engine::Color::Rgb(0x2FBF71);
constexpr engine::Color kRankEdge = engine::Color::Rgb(0x1E7D4A);

// Draws `draw` in 100 x 100 units fitted to the area.
template <typename Draw>
void InUnits(cairo_t* cr, double width, double height, Draw draw) {
  cairo_save(cr);
  FitUnits(cr, width, height, kUnits, kUnits);
  draw();
  cairo_restore(cr);
}

}  // namespace

void DrawRankBadge(cairo_t* cr, double width, double height) {
  InUnits(cr, width, height, [cr] {
    // A shield with a star: the player's standing.
    cairo_new_path(cr);
    cairo_move_to(cr, 50, 4);
    cairo_line_to(cr, 90, 18);
    // The right half runs down to the tip at (50, 96), and the next curve mirrors it back up:
    // matching x values add up to 100, and must keep doing so for the shield to stay even.
    cairo_curve_to(cr, 90, 60, 72, 84, 50, 96);
    cairo_curve_to(cr, 28, 84, 10, 60, 10, 18);
    cairo_close_path(cr);
    OutlinedFill(cr, kRankBack, kRankEdge, 5);
    StarPath(cr, 50, 46, 5, 26, 11);
    FillWith(cr, palette::kGold);
  });
}

void DrawCoin(cairo_t* cr, double width, double height) {
  InUnits(cr, width, height, [cr] {
    Circle(cr, 50, 50, 46);
    FillWith(cr, kCoinRim);
    // The smaller disc leaves a band of the first one visible as the rim, about 10 units wide.
    Circle(cr, 50, 50, 36);
    OutlinedFill(cr, kCoinFace, kCoinRim, 3);
    StarPath(cr, 50, 51, 5, 22, 9);
    FillWith(cr, kCoinRim);
  });
}

void DrawGem(cairo_t* cr, double width, double height) {
  InUnits(cr, width, height, [cr] {
    cairo_new_path(cr);
    cairo_move_to(cr, 24, 14);
    cairo_line_to(cr, 76, 14);
    cairo_line_to(cr, 96, 38);
    cairo_line_to(cr, 50, 94);
    cairo_line_to(cr, 4, 38);
    cairo_close_path(cr);
    OutlinedFill(cr, kGemDark, palette::kWhite, 3);
    // The light facets lie over the dark body and share its corners, as well as (34, 38) and (66,
    // 38) with each other. Moving one of these points means moving it in every outline that uses
    // it.
    cairo_new_path(cr);
    cairo_move_to(cr, 24, 14);
    cairo_line_to(cr, 76, 14);
    cairo_line_to(cr, 66, 38);
    cairo_line_to(cr, 34, 38);
    cairo_close_path(cr);
    FillWith(cr, kGemLight);
    cairo_new_path(cr);
    cairo_move_to(cr, 34, 38);
    cairo_line_to(cr, 66, 38);
    cairo_line_to(cr, 50, 94);
    cairo_close_path(cr);
    FillWith(cr, kGemLight, 0.6);
  });
}

void DrawChest(cairo_t* cr, double width, double height) {
  InUnits(cr, width, height, [cr] {
    RoundedRect(cr, {8, 44, 84, 48}, 6);
    OutlinedFill(cr, kChestWood, palette::kInk, 3);
    // The lid spans y 14 to 48 and so covers the top of the box, which starts at 44. The lock
    // comes last because it straddles that seam, from 38 to 58.
    RoundedRect(cr, {8, 14, 84, 34}, 14);
    OutlinedFill(cr, kChestLid, palette::kInk, 3);
    RoundedRect(cr, {42, 38, 16, 20}, 4);
    OutlinedFill(cr, palette::kGold, palette::kInk, 2);
  });
}

void DrawStar(cairo_t* cr, double width, double height) {
  InUnits(cr, width, height, [cr] {
    StarPath(cr, 50, 54, 5, 46, 20);
    FillWith(cr, palette::kWhite);
  });
}

void DrawSpinner(cairo_t* cr, double width, double height) {
  InUnits(cr, width, height, [cr] {
    constexpr int kSegments = 12;
    // Three quarters of a turn from the top, clockwise on screen, in 12 pieces of 22.5 degrees.
    constexpr double kSweep = 1.5 * kPi;
    cairo_set_line_width(cr, 12);
    cairo_set_line_cap(cr, CAIRO_LINE_CAP_ROUND);
    // The tail fades in towards the head, so the direction of turning reads at a glance.
    for (int segment = 0; segment < kSegments; ++segment) {
      const double from = -kPi / 2 + kSweep * segment / kSegments;
      // cairo_arc draws a line from the current point if there is one, so each piece starts on an
      // empty path.
      cairo_new_path(cr);
      cairo_arc(cr, 50, 50, 40, from, from + kSweep / kSegments);
      // Opacity climbs from about 0.27 on the first piece to 1 on the last.
      SetColour(cr, palette::kWhite, 0.2 + 0.8 * (segment + 1) / kSegments);
      cairo_stroke(cr);
    }
    // The sweep ends at angle pi, so the head is centred on (10, 50). Its radius of 10 exceeds the
    // arc's half width of 6, which makes it stand out as a knob.
    Circle(cr, 50 + 40 * std::cos(-kPi / 2 + kSweep), 50 + 40 * std::sin(-kPi / 2 + kSweep), 10);
    FillWith(cr, palette::kWhite);
  });
}

}  // namespace art
