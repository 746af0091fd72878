// The computer opponents' pictures: a friendly robot for each level of play.
#include "art/BotPictures.h"

#include <array>
#include <cmath>

#include "art/Drawing.h"
#include "art/Palette.h"
#include "art/UiPictures.h"

namespace art {

namespace {

using engine::Color;

// Colours for one level's robot. `eyes` paints the antenna tips and the mouth as well as the eyes.
struct BotLook {
  uint32_t top;  // 0xRRGGBB of the background gradient
  uint32_t bottom;
  uint32_t eyes;
};

constexpr std::array<BotLook, kBotLevels> kBotLooks = {{
    {0x8FE3D0, 0x2BB39A, 0x7CF2FF},
    {0xFFC27A, 0xF0762E, 0xFFE66B},
    {0xC6A2FF, 0x6B3FC4, 0xFF7BD5},
}};

constexpr double kUnits = 256;

}  // namespace

void DrawBotPicture(cairo_t* cr, int level, double width, double height) {
  // Level 1 reads entry 0. A level outside 1 to 3 makes `at` throw, before cairo_save, so the
  // context's state stack stays balanced.
  const BotLook& look = kBotLooks.at(static_cast<size_t>(level - 1));
  cairo_save(cr);
  FitUnits(cr, width, height, kUnits, kUnits);
  const double mid = kUnits / 2;
  PlayerDisc(cr, {0, 0, kUnits, kUnits}, Color::Rgb(look.top), Color::Rgb(look.bottom), [&] {
    // One antenna per level, fanned out above the head.
    for (int antenna = 0; antenna < level; ++antenna) {
      // Spreads the antennae evenly about straight up, in radians: level 1 gives 0, level 2 gives
      // -0.3 and 0.3, level 3 gives -0.6, 0 and 0.6.
      const double spread = (antenna - (level - 1) / 2.0) * 0.6;
      const double tipX = mid + 62 * std::sin(spread), tipY = 100 - 62 * std::cos(spread);
      // Each antenna starts at y 100, below the head's top edge at 86, so the head drawn later
      // hides where they join.
      cairo_move_to(cr, mid, 100);
      cairo_line_to(cr, tipX, tipY);
      SetColour(cr, palette::kInk);
      cairo_set_line_width(cr, 7);
      cairo_stroke(cr);
      Circle(cr, tipX, tipY, 11);
      cairo_set_line_width(cr, 5);
      // The path is kept so the fill covers the stroke's inner half, leaving a 2.5-unit ink ring.
      cairo_stroke_preserve(cr);
      FillWith(cr, Color::Rgb(look.eyes));
    }
    RoundedRect(cr, {mid - 70, 196, 140, 90}, 36);
    FillWith(cr, palette::kMist);
    const Box head{mid - 78, 86, 156, 120};
    RoundedRect(cr, head, 38);
    SetColour(cr, palette::kInk);
    cairo_set_line_width(cr, 6);
    cairo_stroke_preserve(cr);
    FillWith(cr, LinearGradient(0, head.y, 0, head.y + head.height,
                                {{0, palette::kWhite}, {1, palette::kSilver}}));
    const Box visor = head.Inset(20);
    RoundedRect(cr, {visor.x, visor.y, visor.width, visor.height - 14}, 24);
    FillWith(cr, palette::kInk);
    SetColour(cr, Color::Rgb(look.eyes));
    for (const double eyeX : {mid - 30, mid + 30}) Circle(cr, eyeX, visor.y + 30, 13);
    cairo_fill(cr);
    // The mouth sets no colour of its own: the eye colour is still the source after the fill.
    cairo_move_to(cr, mid - 18, visor.y + 54);
    cairo_curve_to(cr, mid - 8, visor.y + 62, mid + 8, visor.y + 62, mid + 18, visor.y + 54);
    cairo_set_line_width(cr, 5);
    cairo_set_line_cap(cr, CAIRO_LINE_CAP_ROUND);
    cairo_stroke(cr);
  });
  cairo_restore(cr);
}

}  // namespace art
