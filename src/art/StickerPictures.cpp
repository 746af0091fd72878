// The stickers, each laid out in a 100 x 100 square.
#include "art/StickerPictures.h"

#include <array>
#include <cmath>

#include "art/Drawing.h"
#include "art/FaceParts.h"
#include "art/Palette.h"

namespace art {

namespace {

using engine::Color;

constexpr double kUnits = 100;
constexpr double kPi = 3.14159265358979323846;
// Measured in the same units as the shapes, as are the coordinates below, so outlines grow and
// shrink with the sticker.
constexpr double kEdge = 3;
constexpr Color kOutline = palette::kInk;
constexpr Color kSkin = Color::Rgb(0xFFCE3D);
constexpr Color kLips = Color::Rgb(0xE8344E);
constexpr Color kLeaf = Color::Rgb(0x2FA35B);

void Filled(cairo_t* cr, Color colour) { OutlinedFill(cr, colour, kOutline, kEdge); }

void Ball(cairo_t* cr) {
  Circle(cr, 50, 50, 40);
  Filled(cr, palette::kWhite);
  for (int patch = 0; patch < 5; ++patch) {
    // The quarter turn back puts the first patch at the top, at (50, 23), because y grows
    // downwards. The others follow 72 degrees apart.
    const double angle = patch * 2 * kPi / 5 - kPi / 2;
    StarPath(cr, 50 + 27 * std::cos(angle), 50 + 27 * std::sin(angle), 5, 8, 6);
    FillWith(cr, palette::kInk);
  }
  StarPath(cr, 50, 50, 5, 12, 9);
  FillWith(cr, palette::kInk);
}

void Beer(cairo_t* cr) {
  // The handle goes first so that the mug covers its left side: the handle starts at x = 68 and
  // the mug reaches to 72. The foam comes last and hides the mug's top edge.
  RoundedRect(cr, {68, 38, 20, 34}, 10);
  cairo_set_line_width(cr, 6);
  SetColour(cr, kOutline);
  cairo_stroke(cr);
  RoundedRect(cr, {22, 28, 50, 62}, 6);
  Filled(cr, Color::Rgb(0xF5A623));
  for (double x : {30.0, 44.0, 58.0}) {
    Circle(cr, x, 26, 10);
    Filled(cr, palette::kWhite);
  }
}

void Egg(cairo_t* cr) {
  Ellipse(cr, {22, 12, 56, 76});
  Filled(cr, Color::Rgb(0xFFF4DF));
  cairo_move_to(cr, 26, 52);
  // Even points go down to y = 58 and odd ones up to 46, from x = 31 to 71, which keeps the crack
  // inside the shell.
  for (int zig = 0; zig < 6; ++zig) cairo_line_to(cr, 31 + zig * 8, zig % 2 ? 46 : 58);
  cairo_set_line_width(cr, 3);
  SetColour(cr, kOutline);
  cairo_stroke(cr);
}

// The curve is drawn upwards from its base at (50, 92), so scaling shrinks it towards that point.
// Fire relies on this: both flames share a base, with tips at about y = 8 and y = 42, and the
// small one must be drawn second to be seen.
void Flame(cairo_t* cr, double scale, Color colour) {
  cairo_save(cr);
  cairo_translate(cr, 50, 92);
  cairo_scale(cr, scale, scale);
  cairo_move_to(cr, 0, 0);
  cairo_curve_to(cr, -44, -2, -38, -50, -10, -84);
  cairo_curve_to(cr, -8, -60, 6, -54, 10, -70);
  cairo_curve_to(cr, 40, -44, 42, -4, 0, 0);
  // Cairo keeps the path already traced when the scale is undone. Restoring before the outline is
  // drawn gives both flames the same edge width.
  cairo_restore(cr);
  Filled(cr, colour);
}

void Fire(cairo_t* cr) {
  Flame(cr, 1.0, Color::Rgb(0xFF5A1F));
  Flame(cr, 0.6, Color::Rgb(0xFFC533));
}

void Heart(cairo_t* cr) {
  HeartPath(cr, {12, 16, 76, 72});
  Filled(cr, palette::kRed);
  Circle(cr, 32, 34, 6);
  FillWith(cr, palette::kWhite, 0.7);
}

// The shape is traced from -1 to 1 and scaled by `size`, which is therefore half the mouth's
// width. The scale is undone before painting, or the outline would be thickened by `size` too.
void Lips(cairo_t* cr, double x, double y, double size) {
  cairo_save(cr);
  cairo_translate(cr, x, y);
  cairo_scale(cr, size, size);
  cairo_move_to(cr, -1, 0);
  cairo_curve_to(cr, -0.6, -0.7, -0.2, -0.5, 0, -0.25);
  cairo_curve_to(cr, 0.2, -0.5, 0.6, -0.7, 1, 0);
  cairo_curve_to(cr, 0.5, 0.8, -0.5, 0.8, -1, 0);
  cairo_restore(cr);
  Filled(cr, kLips);
  // Stops at 90% of the half width, so the line between the lips stays clear of the corners.
  cairo_move_to(cr, x - size * 0.9, y);
  cairo_line_to(cr, x + size * 0.9, y);
  cairo_set_line_width(cr, 2);
  SetColour(cr, kOutline);
  cairo_stroke(cr);
}

void SmallHeart(cairo_t* cr, double x, double y, double size) {
  HeartPath(cr, {x - size / 2, y - size / 2, size, size});
  Filled(cr, Color::Rgb(0xFF6FA8));
}

void KissPrint(cairo_t* cr) {
  Lips(cr, 50, 52, 36);
  SmallHeart(cr, 80, 18, 18);
}

void KissingFace(cairo_t* cr, EyeStyle eyes) {
  Circle(cr, 50, 50, 42);
  Filled(cr, kSkin);
  const FaceLayout face{50, 40, 15, 5, 66};
  DrawEyes(cr, face, eyes);
  Lips(cr, 50, 66, 10);
}

void KissBlow(cairo_t* cr) {
  KissingFace(cr, EyeStyle::kWink);
  SmallHeart(cr, 84, 62, 20);
}

void KissClosed(cairo_t* cr) {
  KissingFace(cr, EyeStyle::kHappy);
  // Repeats the layout used in KissingFace. The two must change together, or the blush no longer
  // lines up with the face.
  DrawBlush(cr, {50, 40, 15, 5, 66}, Color::Rgb(0xFF8A8A));
}

void SmileyFace(cairo_t* cr, EyeStyle eyes, MouthStyle mouth) {
  Circle(cr, 50, 50, 42);
  Filled(cr, kSkin);
  const FaceLayout face{50, 40, 15, 5, 64};
  DrawEyes(cr, face, eyes);
  DrawMouth(cr, face, mouth, 36);
}

// (x, y) is the pointed top; the drop hangs 18 units below it.
void Tear(cairo_t* cr, double x, double y) {
  cairo_move_to(cr, x, y);
  cairo_curve_to(cr, x - 8, y + 10, x - 5, y + 18, x, y + 18);
  cairo_curve_to(cr, x + 5, y + 18, x + 8, y + 10, x, y);
  Filled(cr, Color::Rgb(0x5BC0F8));
}

void Laughing(cairo_t* cr) {
  SmileyFace(cr, EyeStyle::kHappy, MouthStyle::kLaugh);
  Tear(cr, 20, 42);
  Tear(cr, 80, 42);
}

void Music(cairo_t* cr) {
  cairo_set_line_width(cr, 6);
  SetColour(cr, kOutline);
  // Stems and beam come before the note heads, which then cover the stems' lower ends at (40, 74)
  // and (78, 64).
  cairo_move_to(cr, 40, 74);
  cairo_line_to(cr, 40, 20);
  cairo_line_to(cr, 78, 12);
  cairo_line_to(cr, 78, 64);
  cairo_stroke(cr);
  cairo_move_to(cr, 40, 22);
  cairo_line_to(cr, 78, 14);
  cairo_line_to(cr, 78, 26);
  cairo_line_to(cr, 40, 34);
  cairo_close_path(cr);
  FillWith(cr, kOutline);
  Ellipse(cr, {22, 66, 22, 16});
  Filled(cr, palette::kBlue);
  Ellipse(cr, {60, 56, 22, 16});
  Filled(cr, palette::kBlue);
}

void Rose(cairo_t* cr) {
  // Painted from back to front: stem, leaf, petals, centre. The petals reach below y = 50 and so
  // hide the top of the stem.
  cairo_move_to(cr, 50, 50);
  cairo_curve_to(cr, 46, 70, 54, 80, 50, 96);
  cairo_set_line_width(cr, 5);
  SetColour(cr, kLeaf);
  cairo_stroke(cr);
  Ellipse(cr, {52, 66, 22, 11});
  Filled(cr, kLeaf);
  for (int petal = 0; petal < 5; ++petal) {
    const double angle = petal * 2 * kPi / 5;
    // Petals of radius 14 sit 14 units from the middle, so neighbours overlap and each one's
    // outline shows over the petal before it.
    Circle(cr, 50 + 14 * std::cos(angle), 34 + 14 * std::sin(angle), 14);
    Filled(cr, Color::Rgb(0xD7263D));
  }
  Circle(cr, 50, 34, 10);
  Filled(cr, Color::Rgb(0xF25C6E));
}

void Smiling(cairo_t* cr) {
  SmileyFace(cr, EyeStyle::kBig, MouthStyle::kSmile);
  DrawBlush(cr, {50, 40, 15, 5, 64}, Color::Rgb(0xFF8A8A));
}

void Thinking(cairo_t* cr) {
  SmileyFace(cr, EyeStyle::kDots, MouthStyle::kSmirk);
  // Drawn after the mouth in the face's own colour, so it lies over the lower part of the face.
  Ellipse(cr, {30, 70, 26, 16});
  Filled(cr, kSkin);
  Circle(cr, 84, 16, 5);
  Circle(cr, 92, 6, 3);
  FillWith(cr, palette::kWhite);
}

void Tomato(cairo_t* cr) {
  Ellipse(cr, {12, 22, 76, 68});
  Filled(cr, Color::Rgb(0xE53935));
  StarPath(cr, 50, 26, 5, 18, 7);
  Filled(cr, kLeaf);
  Ellipse(cr, {26, 38, 14, 20});
  FillWith(cr, palette::kWhite, 0.5);
}

using StickerDraw = void (*)(cairo_t*);

// A sticker's number is its place in this table, from 0 for Ball to 13 for Tomato, so reordering
// changes which picture a number shows. Raising kStickerCount without adding an entry would leave
// a null pointer to be called.
constexpr std::array<StickerDraw, kStickerCount> kStickers = {
    Ball,       Beer,     Egg,   Fire, Heart,   KissPrint, KissBlow,
    KissClosed, Laughing, Music, Rose, Smiling, Thinking,  Tomato};

}  // namespace

void DrawSticker(cairo_t* cr, int sticker, double width, double height) {
  // An unknown number draws nothing, and returning before the save keeps saves and restores
  // paired.
  if (sticker < 0 || sticker >= kStickerCount) return;
  cairo_save(cr);
  FitUnits(cr, width, height, kUnits, kUnits);
  kStickers[sticker](cr);
  cairo_restore(cr);
}

}  // namespace art
