// The match screen's markers: the playable-pawn highlight, the capture burst, the turn frame, the
// seat panel and the arrow over a pawn.
#include "art/MatchMarkers.h"

#include <cmath>

#include "art/Drawing.h"
#include "art/Palette.h"

namespace art {

namespace {

using engine::Color;

// Paints the match markers, each in its own fixed units except the seat panel, which works in the
// caller's so that its margin and rim keep their size when it stretches. Stroke leaves the path in
// place, so one outline can be stroked several times, wide and dark first, then narrow and light
// on top. A kept path also outlives cairo_restore, which is why the functions that finish with a
// Stroke end with cairo_new_path.
void Stroke(cairo_t* cr, Color colour, double lineWidth, double alpha = 1) {
  SetColour(cr, colour, alpha);
  cairo_set_line_width(cr, lineWidth);
  cairo_set_line_cap(cr, CAIRO_LINE_CAP_ROUND);
  cairo_set_line_join(cr, CAIRO_LINE_JOIN_ROUND);
  cairo_stroke_preserve(cr);
}

}  // namespace

void DrawHighlight(cairo_t* cr, double width, double height) {
  constexpr double kUnits = 160, kMid = kUnits / 2, kRadius = 56;
  cairo_save(cr);
  FitUnits(cr, width, height, kUnits, kUnits);
  // A halo on both sides of the ring lifts it off any board and any pawn colour.
  const Box all{0, 0, kUnits, kUnits};
  Ellipse(cr, all);
  // The strongest stop, 0.7 of the 80-unit half width, is 56 and so matches kRadius. Change one
  // and the other has to follow, or the glow slips off the ring.
  FillWith(cr, RadialGradient(all, {{0.45, palette::kGold.WithAlpha(0)},
                                    {0.7, palette::kGold.WithAlpha(170)},
                                    {1, palette::kGold.WithAlpha(0)}}));
  Circle(cr, kMid, kMid, kRadius);
  // Ink 17 wide under gold 10 wide leaves a dark edge of 3.5 on both sides of the ring.
  Stroke(cr, palette::kInk, 17);
  Stroke(cr, palette::kGold, 10);
  // Without this the arc would be joined to the circle that Stroke kept, and the whole ring would
  // turn white.
  cairo_new_path(cr);
  // Runs from 189 to 279 degrees, clockwise on screen, which puts the glint on the ring's upper
  // left.
  cairo_arc(cr, kMid, kMid, kRadius, M_PI * 1.05, M_PI * 1.55);
  Stroke(cr, palette::kWhite, 3.5);
  cairo_new_path(cr);
  cairo_restore(cr);
}

void DrawCaptureMark(cairo_t* cr, double width, double height) {
  constexpr double kUnits = 160, kMid = kUnits / 2;
  cairo_save(cr);
  FitUnits(cr, width, height, kUnits, kUnits);
  StarPath(cr, kMid, kMid, 12, 72, 48);
  // Stroked before the fill, so red covers the inner half and 4 units of ink remain outside.
  Stroke(cr, palette::kInk, 8);
  FillWith(cr, palette::kRed);
  StarPath(cr, kMid, kMid, 12, 50, 36);
  FillWith(cr, palette::kGold);
  const double arm = 22;
  cairo_move_to(cr, kMid - arm, kMid - arm);
  cairo_line_to(cr, kMid + arm, kMid + arm);
  cairo_move_to(cr, kMid + arm, kMid - arm);
  cairo_line_to(cr, kMid - arm, kMid + arm);
  // Both bars of the cross are in one path, so the ink lies wholly beneath the white and no dark
  // line cuts through where they meet.
  Stroke(cr, palette::kInk, 22);
  Stroke(cr, palette::kWhite, 12);
  cairo_new_path(cr);
  cairo_restore(cr);
}

void DrawTurnFrame(cairo_t* cr, double width, double height) {
  constexpr double kUnits = 200;
  cairo_save(cr);
  FitUnits(cr, width, height, kUnits, kUnits);
  // Wide faint strokes under a solid one read as a glow round the die.
  const Box frame = Box{0, 0, kUnits, kUnits}.Inset(24);
  // With the frame 24 units in, the widest stroke reaches 22 outwards and still fits inside the
  // area.
  RoundedRect(cr, frame, 40);
  // The strokes overlap, so opacity builds up towards the middle of the line; the solid one must
  // come last.
  for (const auto& [lineWidth, alpha] :
       {std::pair{44.0, 0.12}, std::pair{32.0, 0.2}, std::pair{22.0, 0.35}, std::pair{12.0, 1.0}}) {
    Stroke(cr, palette::kWhite, lineWidth, alpha);
  }
  cairo_new_path(cr);
  cairo_restore(cr);
}

void DrawSeatPanel(cairo_t* cr, double width, double height) {
  constexpr double kMargin = 10, kDrop = 4, kRim = 6;
  const Box body = Box{0, 0, width, height}.Inset(kMargin);
  // Corners grow with the panel up to a limit: a body 80 high gets radius 32, and from 120 on it
  // stays 48.
  const double radius = std::min(body.height * 0.4, 48.0);
  DropShadow(cr, body, radius, 2 * (kMargin - kDrop), kDrop, palette::kShadow);
  RoundedRect(cr, body, radius);
  FillWith(cr, palette::kSilver);
  // Stops kRim short of the silver body, which then shows as a lip along the bottom.
  const Box face{body.x, body.y, body.width, body.height - kRim};
  RoundedRect(cr, face, radius);
  FillWith(cr, LinearGradient(0, face.y, 0, face.y + face.height,
                              {{0, palette::kWhite}, {1, palette::kMist}}));
  // A gloss over the upper part of the face, drawn in from its sides by 0.4 of the radius to clear
  // the rounded corners.
  const Box shine{face.x + radius * 0.4, face.y + 5, face.width - radius * 0.8, face.height * 0.4};
  RoundedRect(cr, shine, radius * 0.7);
  FillWith(
      cr, LinearGradient(0, shine.y, 0, shine.y + shine.height,
                         {{0, palette::kWhite.WithAlpha(255)}, {1, palette::kWhite.WithAlpha(0)}}));
}

void DrawPawnArrow(cairo_t* cr, double width, double height) {
  constexpr double kWidth = 100, kHeight = 120;
  cairo_save(cr);
  FitUnits(cr, width, height, kWidth, kHeight);
  cairo_move_to(cr, 34, 12);
  cairo_line_to(cr, 66, 12);
  cairo_line_to(cr, 66, 58);
  cairo_line_to(cr, 88, 58);
  cairo_line_to(cr, 50, 106);
  cairo_line_to(cr, 12, 58);
  cairo_line_to(cr, 34, 58);
  cairo_close_path(cr);
  // Half of the 12-unit stroke is hidden by the gold fill that follows, leaving a 6-unit edge.
  Stroke(cr, palette::kInk, 12);
  FillWith(cr,
           LinearGradient(0, 12, 0, 106,
                          {{0, Mix(palette::kGold, palette::kWhite, 0.5)}, {1, palette::kGold}}));
  // The glint runs down the left of the shaft; at 6 wide it covers x 39 to 45, clear of the
  // shaft's edge at 34.
  cairo_move_to(cr, 42, 20);
  cairo_line_to(cr, 42, 54);
  Stroke(cr, palette::kWhite, 6, 0.8);
  cairo_new_path(cr);
  cairo_restore(cr);
}

}  // namespace art
