// The engine widgets' generic pictures (panel, button, circle, ring, bar) and the default player.
#include "art/UiPictures.h"

#include <algorithm>
#include <cmath>

#include "art/Drawing.h"
#include "art/Palette.h"

namespace art {

namespace {

using engine::Color;

}  // namespace

void DrawPanel(cairo_t* cr, double width, double height) {
  // The margin leaves room for the shadow inside the picture, so it is never cut off.
  constexpr double kMargin = 18, kRadius = 36, kRim = 6, kDrop = 5;
  const Box body = Box{0, 0, width, height}.Inset(kMargin);
  // Lowering the shadow by 5 leaves 13 of the 18 margin units beneath the body, so its size is
  // derived from that difference and follows when either constant changes.
  DropShadow(cr, body, kRadius, 2 * (kMargin - kDrop), kDrop, palette::kShadow);
  RoundedRect(cr, body, kRadius);
  FillWith(cr, palette::kMist);
  // The white face is 6 units shorter than the grey shape under it, which leaves a thin rim
  // showing along the bottom.
  RoundedRect(cr, {body.x, body.y, body.width, body.height - kRim}, kRadius);
  FillWith(cr, palette::kWhite);
}

void DrawButton(cairo_t* cr, double width, double height) {
  // All proportions follow the height, so a wider button keeps its corners. At height 100 the lip
  // is 9 and the face 91 tall; the silver shape starts 9 lower and shows beneath the face.
  const double lip = height * 0.09, radius = height * 0.34;
  const Box face{0, 0, width, height - lip};
  RoundedRect(cr, {0, lip, width, height - lip}, radius);
  FillWith(cr, palette::kSilver);
  RoundedRect(cr, face, radius);
  FillWith(cr, LinearGradient(0, 0, 0, face.height,
                              {{0, Color::Rgb(0xFAFAFA)}, {1, Color::Rgb(0xDDDDDD)}}));
  // A soft gloss over the upper half: reads as a highlight of the tint colour once tinted.
  const double inset = face.height * 0.1;
  // The sides are inset by 1.5 times `inset` each, hence 3 in the width. Reducing the radius by
  // the inset keeps the gloss corners in line with those of the face.
  RoundedRect(cr, {inset * 1.5, inset, width - 3 * inset, face.height * 0.42}, radius - inset);
  FillWith(cr, LinearGradient(
                   0, inset, 0, inset + face.height * 0.42,
                   {{0, palette::kWhite.WithAlpha(230)}, {1, palette::kWhite.WithAlpha(60)}}));
}

void DrawCircle(cairo_t* cr, double width, double height) {
  Ellipse(cr, {0, 0, width, height});
  FillWith(cr, palette::kWhite);
}

void DrawRing(cairo_t* cr, double width, double height) {
  const double thickness = std::min(width, height) * 0.14;
  // A stroke is centred on its path, so moving in by half the thickness puts the ring's outer edge
  // exactly on the bounds. A 100 x 100 ring is 14 thick and inset by 7.
  Ellipse(cr, Box{0, 0, width, height}.Inset(thickness / 2));
  SetColour(cr, palette::kWhite);
  cairo_set_line_width(cr, thickness);
  cairo_stroke(cr);
}

namespace {

void DrawSwitch(cairo_t* cr, double width, double height, bool on) {
  const double knob = height * 0.4;
  RoundedRect(cr, {0, 0, width, height}, height / 2);
  OutlinedFill(cr, on ? palette::kGreen : Mix(palette::kWhite, palette::kInk, 0.45),
               palette::kWhite, height * 0.06);
  // The knob's centre is half a height from its end of the track. At 100 x 50 its radius is 20 and
  // x is 75 when on or 25 when off, leaving 5 units around it.
  const double x = on ? width - height / 2 : height / 2;
  Circle(cr, x, height / 2, knob);
  FillWith(cr, palette::kWhite);
}

}  // namespace

void DrawSwitchOn(cairo_t* cr, double width, double height) { DrawSwitch(cr, width, height, true); }

void DrawSwitchOff(cairo_t* cr, double width, double height) {
  DrawSwitch(cr, width, height, false);
}

void DrawWhite(cairo_t* cr, double width, double height) {
  cairo_rectangle(cr, 0, 0, width, height);
  FillWith(cr, palette::kWhite);
}

void DrawBar(cairo_t* cr, double width, double height) {
  RoundedRect(cr, {0, 0, width, height}, height / 2);
  FillWith(cr, palette::kWhite);
}

void DrawUserPicture(cairo_t* cr, double width, double height) {
  const Box disc = FittedBox(width, height, 1);
  const double unit = disc.width;
  PlayerDisc(cr, disc, Color::Rgb(0xC4D7EE), Color::Rgb(0x8AA6CF), [&] {
    const Color person = Color::Rgb(0xF5F8FC);
    // The shoulders run down to 1.3 times the disc's size and rely on PlayerDisc to cut them off
    // at the rim.
    Ellipse(cr, {disc.x + unit * 0.17, disc.y + unit * 0.68, unit * 0.66, unit * 0.62});
    FillWith(cr, person);
    const double head = unit * 0.2;
    Ellipse(cr, {disc.CentreX() - head, disc.y + unit * 0.4 - head, 2 * head, 2 * head});
    FillWith(cr, person);
  });
}

void PlayerDisc(cairo_t* cr, const Box& disc, Color top, Color bottom,
                const std::function<void()>& inside) {
  // Drawn whole into a group and cut to the disc once: far cheaper than clipping every shape.
  cairo_push_group(cr);
  cairo_rectangle(cr, disc.x, disc.y, disc.width, disc.height);
  FillWith(cr, LinearGradient(0, disc.y, 0, disc.y + disc.height, {{0, top}, {1, bottom}}));
  // `inside` gets no context, so it must draw with the same `cr`, whose output goes to the group
  // at this point. Any cairo_save it makes needs its restore before the group is popped.
  inside();
  cairo_pop_group_to_source(cr);
  Ellipse(cr, disc);
  cairo_fill(cr);
  const double border = disc.width * 0.035;
  // Drawn after the cut, so the border covers the edge of the picture. Insetting by half its width
  // keeps it within the disc: 200 wide gives a border of 7, inset by 3.5.
  Ellipse(cr, disc.Inset(border / 2));
  SetColour(cr, palette::kWhite);
  cairo_set_line_width(cr, border);
  cairo_stroke(cr);
}

}  // namespace art
