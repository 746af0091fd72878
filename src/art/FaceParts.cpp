// Cartoon faces shared by the opponents' portraits and the avatars: eyes, brows, mouths, blush,
// and the bumpy outline of curls, spikes and manes.
#include "art/FaceParts.h"

#include <cmath>
#include <utility>

#include "art/Drawing.h"
#include "art/Palette.h"

namespace art {

namespace {

using engine::Color;

// Paints cartoon features with cairo, placing and scaling each from one FaceLayout. DrawEyes and
// DrawMouth choose a shape by style and leave it to a helper, while DrawBrows and DrawBlush gather
// both sides of the face into one path and paint it once. Left and right come from a `side` of -1
// or 1 that mirrors the offsets. BumpyArc differs from the rest: it only extends the caller's
// path, and the caller closes and paints it.
constexpr Color kMouthInside = Color::Rgb(0x8E2F3F);
constexpr Color kTongue = Color::Rgb(0xFF8595);

double LineWidth(const FaceLayout& face) { return face.size * 0.5; }

// Strokes whatever path the caller has just built, and cairo_stroke then clears it, so a second
// stroke needs the path built again.
void InkStroke(cairo_t* cr, double width) {
  SetColour(cr, palette::kInk);
  cairo_set_line_width(cr, width);
  cairo_set_line_cap(cr, CAIRO_LINE_CAP_ROUND);
  cairo_set_line_join(cr, CAIRO_LINE_JOIN_ROUND);
  cairo_stroke(cr);
}

// Sits up and to the left whichever eye it is on, so both eyes seem lit from the same side.
void Highlight(cairo_t* cr, double x, double y, double size) {
  Circle(cr, x - size * 0.3, y - size * 0.35, size * 0.32);
  FillWith(cr, palette::kWhite);
}

// The ellipse is given by its bounding box: size 10 makes an eye 16 wide and 20 tall.
void DotEye(cairo_t* cr, double x, double y, double size) {
  Ellipse(cr, {x - size * 0.8, y - size, size * 1.6, size * 2});
  FillWith(cr, palette::kInk);
  Highlight(cr, x, y, size);
}

void BigEye(cairo_t* cr, double x, double y, double size) {
  Ellipse(cr, {x - size * 1.2, y - size * 1.4, size * 2.4, size * 2.8});
  OutlinedFill(cr, palette::kWhite, palette::kInk, size * 0.6);
  // The pupil sits slightly low and to the right in both eyes alike, so they look the same way
  // instead of crossing.
  Circle(cr, x + size * 0.1, y + size * 0.25, size * 0.85);
  FillWith(cr, palette::kInk);
  Highlight(cr, x + size * 0.1, y + size * 0.15, size);
}

// An arc bulging up (a smiling closed eye) or down (a calm, content one).
void ClosedEye(cairo_t* cr, double x, double y, double size, double bulge) {
  // The sign of `bulge` sets the direction, as y grows downwards. With bulge 10 the ends lie 3.5
  // below y and the control points 10 above, which puts the curve's middle about 6.6 above y.
  cairo_move_to(cr, x - size, y + bulge * 0.35);
  cairo_curve_to(cr, x - size * 0.5, y - bulge, x + size * 0.5, y - bulge, x + size,
                 y + bulge * 0.35);
  InkStroke(cr, size * 0.55);
}

void LashedEye(cairo_t* cr, double x, double y, double size, double side) {
  DotEye(cr, x, y, size);
  // Both lashes start at the same point on the eye's upper outer edge, and `side` mirrors them.
  // The angle also shifts the tip vertically: at size 10 the tips end 10.5 and 6 above the start.
  for (const double angle : {-0.35, 0.1}) {
    const double ax = x + side * size * 0.7, ay = y - size * 0.7;
    cairo_move_to(cr, ax, ay);
    cairo_line_to(cr, ax + side * size * 0.7 * std::cos(angle), ay - size * 0.7 + angle * size);
  }
  InkStroke(cr, size * 0.3);
}

void OneEye(cairo_t* cr, EyeStyle style, double x, double y, double size, double side) {
  switch (style) {
    case EyeStyle::kDots:
      return DotEye(cr, x, y, size);
    case EyeStyle::kBig:
      return BigEye(cr, x, y, size);
    case EyeStyle::kHappy:
      return ClosedEye(cr, x, y, size, size);
    case EyeStyle::kWink:
      // Only the eye on the right of the screen closes; the left one stays a dot.
      return side < 0 ? DotEye(cr, x, y, size) : ClosedEye(cr, x, y, size, size);
    case EyeStyle::kLashes:
      return LashedEye(cr, x, y, size, side);
    case EyeStyle::kSleepy:
      // A negative bulge turns the arc over, so the lid sags; at size 10 the control points lie 8
      // below y.
      return ClosedEye(cr, x, y, size, -size * 0.8);
  }
}

// A mouth opening below a straight top edge, cut to `inside`, then outlined.
void OpenMouth(cairo_t* cr, const FaceLayout& face, double width, double depth, bool tongue) {
  const double left = face.x - width / 2, right = face.x + width / 2, top = face.mouthY;
  auto outline = [&] {
    cairo_move_to(cr, left, top);
    // A cubic with level control points covers three quarters of the distance to them, so 1.3
    // times `depth` brings the lowest point to about 0.98 of it.
    cairo_curve_to(cr, left + width * 0.05, top + depth * 1.3, right - width * 0.05,
                   top + depth * 1.3, right, top);
    cairo_close_path(cr);
  };
  outline();
  cairo_save(cr);
  // The clip keeps tongue and teeth inside the lips until the restore, and preserving the path
  // lets the same outline be filled.
  cairo_clip_preserve(cr);
  FillWith(cr, kMouthInside);
  if (tongue) {
    // Reaches from 0.55 to 1.45 of `depth`, past the lower lip, so the clip gives the tongue its
    // bottom edge.
    Ellipse(cr, {face.x - width * 0.28, top + depth * 0.55, width * 0.56, depth * 0.9});
    FillWith(cr, kTongue);
  } else {
    cairo_rectangle(cr, left, top - 1, width, depth * 0.32);
    FillWith(cr, palette::kWhite);
  }
  cairo_restore(cr);
  // Built afresh because the path now holds other shapes or none, and stroked after the restore so
  // that the clip does not cut off the outer half of the line.
  outline();
  InkStroke(cr, LineWidth(face));
}

void SmileLine(cairo_t* cr, const FaceLayout& face, double width, double tilt) {
  const double left = face.x - width / 2, right = face.x + width / 2, y = face.mouthY;
  // A positive tilt lowers the left corner and raises the right one; 0 gives an even smile.
  cairo_move_to(cr, left, y + tilt);
  cairo_curve_to(cr, left + width * 0.2, y + width * 0.38, right - width * 0.2, y + width * 0.38,
                 right, y - tilt);
  InkStroke(cr, LineWidth(face));
}

// Two white teeth under the middle of a smile, or two pointed fangs towards its corners.
void Teeth(cairo_t* cr, const FaceLayout& face, double width, bool pointed) {
  // Puts the teeth close to the lowest part of the smile: at width 100 the line bottoms out 28.5
  // below mouthY, and the flat teeth start about 22 below it.
  const double top = face.mouthY + width * 0.24, tooth = width * 0.17;
  for (const double side : {-1.0, 1.0}) {
    // The flat teeth have centres 1.04 tooth widths apart, so they almost touch; fangs stand 0.28
    // of the mouth's width from the middle.
    const double x = face.x + side * (pointed ? width * 0.28 : tooth * 0.52);
    if (pointed) {
      cairo_move_to(cr, x - tooth / 2, top - tooth * 0.15);
      cairo_line_to(cr, x, top + tooth * 0.9);
      cairo_line_to(cr, x + tooth / 2, top - tooth * 0.15);
      cairo_close_path(cr);
    } else {
      RoundedRect(cr, {x - tooth / 2, top - tooth * 0.1, tooth, tooth * 1.1}, tooth * 0.25);
    }
    OutlinedFill(cr, palette::kWhite, palette::kInk, LineWidth(face) * 0.8);
  }
}

void CatMouth(cairo_t* cr, const FaceLayout& face, double width) {
  const double y = face.mouthY, half = width / 2;
  cairo_move_to(cr, face.x - half, y);
  // Two equal lobes meet at mouthY in the middle, where the curve turns back sharply and forms the
  // point under the nose.
  cairo_curve_to(cr, face.x - half, y + half * 0.8, face.x, y + half * 0.8, face.x, y);
  cairo_curve_to(cr, face.x, y + half * 0.8, face.x + half, y + half * 0.8, face.x + half, y);
  InkStroke(cr, LineWidth(face));
}

}  // namespace

void DrawEyes(cairo_t* cr, const FaceLayout& face, EyeStyle style) {
  for (const double side : {-1.0, 1.0})
    OneEye(cr, style, face.x + side * face.spacing, face.eyeY, face.size, side);
}

void DrawBrows(cairo_t* cr, const FaceLayout& face, EyeStyle style, Color colour) {
  const bool open = style == EyeStyle::kBig || style == EyeStyle::kDots;
  // At size 10 the brows lie 23 above the eye line for the open styles and 19 for the others.
  const double y = face.eyeY - face.size * (open ? 2.3 : 1.9), half = face.size * 0.9;
  for (const double side : {-1.0, 1.0}) {
    const double x = face.x + side * face.spacing;
    // Moving to a new start keeps the two brows as separate pieces of one path, which is stroked
    // once after the loop.
    cairo_move_to(cr, x - half, y + face.size * 0.25);
    cairo_curve_to(cr, x - half * 0.4, y - face.size * 0.3, x + half * 0.4, y - face.size * 0.3,
                   x + half, y + face.size * 0.25);
  }
  SetColour(cr, colour);
  cairo_set_line_width(cr, face.size * 0.55);
  cairo_set_line_cap(cr, CAIRO_LINE_CAP_ROUND);
  cairo_stroke(cr);
}

void DrawMouth(cairo_t* cr, const FaceLayout& face, MouthStyle style, double width) {
  switch (style) {
    case MouthStyle::kSmile:
      return SmileLine(cr, face, width, 0);
    case MouthStyle::kGrin:
      return OpenMouth(cr, face, width, width * 0.42, false);
    case MouthStyle::kLaugh:
      return OpenMouth(cr, face, width * 1.05, width * 0.55, true);
    case MouthStyle::kSmirk:
      return SmileLine(cr, face, width * 0.8, width * 0.14);
    case MouthStyle::kTeeth:
      // The smile goes first so that the teeth cover its line.
      SmileLine(cr, face, width, 0);
      return Teeth(cr, face, width, false);
    case MouthStyle::kCat:
      return CatMouth(cr, face, width * 0.7);
    case MouthStyle::kOpen: {
      // The oval hangs from mouthY instead of being centred on it, so it opens downwards like the
      // grin.
      const double w = width * 0.42, h = width * 0.46;
      Ellipse(cr, {face.x - w / 2, face.mouthY, w, h});
      return OutlinedFill(cr, kMouthInside, palette::kInk, LineWidth(face) * 2);
    }
    case MouthStyle::kFang:
      SmileLine(cr, face, width, 0);
      return Teeth(cr, face, width, true);
  }
}

void DrawBlush(cairo_t* cr, const FaceLayout& face, Color colour) {
  for (const double side : {-1.0, 1.0}) {
    const double x = face.x + side * face.spacing * 1.45, y = face.eyeY + face.size * 2.1;
    Ellipse(cr, {x - face.size * 1.3, y - face.size * 0.75, face.size * 2.6, face.size * 1.5});
  }
  // One fill for both cheeks at half opacity, so the skin shows through.
  FillWith(cr, colour, 0.5);
}

void BumpyArc(cairo_t* cr, double x, double y, double rx, double ry, double from, double to,
              int bumps, double height, bool pointed) {
  auto at = [&](double angle, double scale) {
    return std::pair{x + rx * scale * std::cos(angle), y + ry * scale * std::sin(angle)};
  };
  const auto [startX, startY] = at(from, 1);
  // Joins the caller's last point to the start of the arc; on an empty path cairo treats this as a
  // move.
  cairo_line_to(cr, startX, startY);
  // If `to` is less than `from` the step is negative and the bumps run the other way round. From 0
  // to pi, 4 bumps take pi / 4 each.
  const double step = (to - from) / bumps;
  for (int bump = 0; bump < bumps; ++bump) {
    const double a0 = from + bump * step, a1 = a0 + step;
    const auto [endX, endY] = at(a1, 1);
    if (pointed) {
      // The tip lies halfway between the bump's ends: with rx 50 and height 0.2 it is on an
      // ellipse of rx 60.
      const auto [tipX, tipY] = at((a0 + a1) / 2, 1 + height);
      cairo_line_to(cr, tipX, tipY);
      cairo_line_to(cr, endX, endY);
    } else {
      // Control points beyond the bump's ends give a round lobe about `height` tall.
      const auto [c1x, c1y] = at(a0 + step * 0.05, 1 + height * 1.35);
      // The curve gets about three quarters of the way to its control points, and 0.75 * 1.35 is
      // about 1, hence the factor.
      const auto [c2x, c2y] = at(a1 - step * 0.05, 1 + height * 1.35);
      cairo_curve_to(cr, c1x, c1y, c2x, c2y, endX, endY);
    }
  }
}

}  // namespace art
