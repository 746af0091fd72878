// Draws the shop's background themes: a soft gradient and a light pattern that fades at the centre.
#include "art/ThemeBackground.h"

#include <array>
#include <cmath>
#include <functional>
#include <random>
#include <vector>

#include "art/Drawing.h"
#include "art/Palette.h"
#include "art/ThemeCatalog.h"

namespace art {

namespace {

using engine::Color;

// Seeded per theme; raw engine output is mapped by hand because std distributions differ between
// standard libraries and the art must look the same everywhere.
class Random {
 public:
  // The offset gives every theme its own repeatable sequence, and the standard fixes what mt19937
  // returns for a given seed. Adding, removing or reordering draws in a pattern shifts every later
  // value, and so changes the look of that theme.
  explicit Random(int seed) : engine_(static_cast<uint32_t>(0x5EED0 + seed)) {}
  double Uniform(double low, double high) {
    // The engine returns 0 to 2^32 - 1, so dividing by 2^32 gives a share from 0 up to but not
    // including 1.
    return low + (high - low) * (static_cast<double>(engine_()) / 4294967296.0);
  }
  // Needs a positive count, since the remainder by zero is undefined. Below(5) gives 0 to 4.
  int Below(int count) { return static_cast<int>(engine_() % static_cast<uint32_t>(count)); }

 private:
  std::mt19937 engine_;
};

// One element per cell, jittered inside it: looks scattered but never clumps or leaves holes.
void Scatter(double width, double height, double cell, Random& random,
             const std::function<void(double x, double y)>& place) {
  // The grid starts half a cell outside the area so the top and left edges are covered too. With a
  // cell of 230 the first column starts at -115 and its elements land between -80.5 and 80.5. The
  // 0.15 to 0.85 jitter keeps elements of neighbouring cells in a row at least 0.3 of a cell
  // apart.
  for (double top = -cell / 2; top < height; top += cell) {
    for (double left = -cell / 2; left < width; left += cell) {
      place(left + random.Uniform(0.15, 0.85) * cell, top + random.Uniform(0.15, 0.85) * cell);
    }
  }
}

// Runs `draw` with (x, y) as the origin and the axes turned by `angle` radians. The restore also
// undoes any source, line width or operator set inside, but cairo does not save the path, so
// `draw` should fill or stroke what it builds.
void WithTransform(cairo_t* cr, double x, double y, double angle,
                   const std::function<void()>& draw) {
  cairo_save(cr);
  cairo_translate(cr, x, y);
  cairo_rotate(cr, angle);
  draw();
  cairo_restore(cr);
}

void RoundStroke(cairo_t* cr, double lineWidth) {
  cairo_set_line_width(cr, lineWidth);
  cairo_set_line_cap(cr, CAIRO_LINE_CAP_ROUND);
  cairo_set_line_join(cr, CAIRO_LINE_JOIN_ROUND);
  cairo_stroke(cr);
}

// Rows lie 96 * sqrt(3) / 2 = 83.1 apart and odd rows shift by 48, so each dot is 96 from all its
// neighbours: sqrt(48^2 + 83.1^2) = 96. The loops run one spacing past the far edges so cut-off
// dots still appear there.
void Dots(cairo_t* cr, double width, double height, Random&, Color) {
  constexpr double kSpacing = 96;
  const double rowStep = kSpacing * std::sqrt(3.0) / 2;
  for (int row = 0; row * rowStep < height + kSpacing; ++row) {
    const double shift = row % 2 == 0 ? 0 : kSpacing / 2;
    for (double x = shift; x < width + kSpacing; x += kSpacing) Circle(cr, x, row * rowStep, 13);
  }
  cairo_fill(cr);
}

void Stripes(cairo_t* cr, double width, double height, Random&, Color) {
  // No corner is further than half a diagonal from the centre, so bars reaching a whole diagonal
  // each way cover the area at any angle.
  const double reach = std::hypot(width, height);
  WithTransform(cr, width / 2, height / 2, -M_PI / 5, [&] {
    for (double x = -reach; x < reach; x += 150) cairo_rectangle(cr, x, -reach, 56, 2 * reach);
    cairo_fill(cr);
  });
}

// Uses the ink itself instead of the source already set on the context, because each disc is
// filled with its own random strength between 0.3 and 1.
void Bokeh(cairo_t* cr, double width, double height, Random& random, Color ink) {
  Scatter(width, height, 230, random, [&](double x, double y) {
    Circle(cr, x, y, random.Uniform(28, 105));
    FillWith(cr, ink, random.Uniform(0.3, 1));
  });
}

void Stars(cairo_t* cr, double width, double height, Random& random, Color) {
  Scatter(width, height, 150, random, [&](double x, double y) {
    const double size = random.Uniform(9, 24);
    WithTransform(cr, x, y, random.Uniform(0, M_PI), [&] {
      StarPath(cr, 0, 0, 5, size, size * 0.5);
      // Keeping the path lets the same outline be stroked, which rounds the points. At size 20 the
      // stroke is 7 wide and adds 3.5 all round.
      cairo_fill_preserve(cr);
      RoundStroke(cr, size * 0.35);
    });
    Circle(cr, x + random.Uniform(-60, 60), y + random.Uniform(-60, 60), random.Uniform(2.5, 5));
    cairo_fill(cr);
  });
}

void Waves(cairo_t* cr, double width, double height, Random&, Color) {
  constexpr double kWavelength = 270, kAmplitude = 20;
  for (int row = 0; row * 125.0 < height + 125; ++row) {
    const double baseline = 40 + row * 125.0, phase = row * 0.9;
    // With no current point, the first cairo_line_to of the row acts as a move, so rows are never
    // joined to each other.
    cairo_new_path(cr);
    // Running from 20 units before the left edge to more than 14 past the right one hides the
    // round caps, which extend only 7.
    for (double x = -20; x <= width + 20; x += 6) {
      cairo_line_to(cr, x, baseline + kAmplitude * std::sin(2 * M_PI * x / kWavelength + phase));
    }
    RoundStroke(cr, 14);
  }
}

void Confetti(cairo_t* cr, double width, double height, Random& random, Color) {
  const std::array colours = {palette::kRed, palette::kGreen, palette::kYellow, palette::kBlue,
                              palette::kWhite};
  Scatter(width, height, 190, random, [&](double x, double y) {
    const double length = random.Uniform(30, 50);
    // Replaces the theme's ink with a palette colour. The later fade still applies the theme's
    // inkAlpha to these pieces.
    SetColour(cr, colours[random.Below(static_cast<int>(colours.size()))]);
    WithTransform(cr, x, y, random.Uniform(0, M_PI), [&] {
      cairo_move_to(cr, -length / 2, 0);
      cairo_line_to(cr, length / 2, 0);
      RoundStroke(cr, 15);
    });
  });
}

// Centres are 74 * sqrt(3) = 128.2 apart in a row, with rows 111 apart and odd ones shifted by
// half a step, which is a honeycomb of cells of radius 74. Each outline is drawn at 0.84 of that
// radius, leaving about 20 units between neighbouring sides before the 8-unit stroke takes its
// share.
void Hexagons(cairo_t* cr, double width, double height, Random&, Color) {
  constexpr double kRadius = 74;
  const double columnStep = kRadius * std::sqrt(3.0), rowStep = kRadius * 1.5;
  for (int row = 0; row * rowStep < height + kRadius; ++row) {
    const double shift = row % 2 == 0 ? 0 : columnStep / 2;
    for (double x = shift; x < width + columnStep; x += columnStep) {
      // Without a new sub-path, the first corner would be joined by a line to the hexagon closed
      // just before it.
      cairo_new_sub_path(cr);
      for (int corner = 0; corner < 6; ++corner) {
        const double angle = M_PI / 6 + corner * M_PI / 3;
        cairo_line_to(cr, x + 0.84 * kRadius * std::cos(angle),
                      row * rowStep + 0.84 * kRadius * std::sin(angle));
      }
      cairo_close_path(cr);
    }
  }
  RoundStroke(cr, 8);
}

void Rings(cairo_t* cr, double width, double height, Random&, Color) {
  // Rings spread from the top left and bottom right corners. For a width of 400 the limit is 380,
  // giving radii 90, 185, 280 and 375 at each corner.
  for (const auto& [cx, cy] : {std::pair{0.0, 0.0}, std::pair{width, height}}) {
    for (double radius = 90; radius < width * 0.95; radius += 95) Circle(cr, cx, cy, radius);
    RoundStroke(cr, 22);
  }
}

void Chevrons(cairo_t* cr, double width, double height, Random&, Color) {
  constexpr double kRun = 90, kRise = 36;
  for (double baseline = 60; baseline < height + 150; baseline += 150) {
    cairo_new_path(cr);
    // Starting at step -1 and ending beyond the right edge keeps both ends of the zigzag out of
    // sight. In C++ -1 % 2 is -1, not 0, so step -1 counts as odd and goes down like the other odd
    // steps.
    for (int step = -1; step * kRun <= width + kRun; ++step) {
      cairo_line_to(cr, step * kRun, baseline + (step % 2 == 0 ? -kRise : kRise));
    }
    RoundStroke(cr, 20);
  }
}

void Leaves(cairo_t* cr, double width, double height, Random& random, Color) {
  Scatter(width, height, 210, random, [&](double x, double y) {
    const double length = random.Uniform(60, 100), bulge = length * 0.42;
    WithTransform(cr, x, y, random.Uniform(0, 2 * M_PI), [&] {
      cairo_move_to(cr, -length / 2, 0);
      // The curve reaches three quarters of the way to its control points: a leaf 80 long has a
      // bulge of 33.6 and is about 50 across.
      cairo_curve_to(cr, -length / 4, -bulge, length / 4, -bulge, length / 2, 0);
      cairo_curve_to(cr, length / 4, bulge, -length / 4, bulge, -length / 2, 0);
      cairo_fill(cr);
      // Cut the midrib out of the leaf so it reads at a glance.
      cairo_set_operator(cr, CAIRO_OPERATOR_CLEAR);
      // Clearing works only because the pattern has a layer of its own; drawn straight onto the
      // canvas, it would erase the backdrop as well. The restore in WithTransform brings the
      // normal operator back for the next leaf.
      cairo_move_to(cr, -length * 0.32, 0);
      cairo_line_to(cr, length * 0.3, 0);
      RoundStroke(cr, 5);
    });
  });
}

void Sparkles(cairo_t* cr, double width, double height, Random& random, Color) {
  Scatter(width, height, 150, random, [&](double x, double y) {
    const double size = random.Uniform(14, 34), waist = size * 0.14;
    WithTransform(cr, x, y, 0, [&] {
      cairo_move_to(cr, 0, -size);
      // Both control points sit on the same spot near the centre, which pulls each side inward. At
      // size 20 the middle of this side passes about 4.6 units right of and above the centre.
      cairo_curve_to(cr, waist, -waist, waist, -waist, size, 0);
      cairo_curve_to(cr, waist, waist, waist, waist, 0, size);
      cairo_curve_to(cr, -waist, waist, -waist, waist, -size, 0);
      cairo_curve_to(cr, -waist, -waist, -waist, -waist, 0, -size);
      cairo_fill(cr);
    });
    Circle(cr, x + random.Uniform(-55, 55), y + random.Uniform(-55, 55), random.Uniform(3, 6));
    cairo_fill(cr);
  });
}

void Dice(cairo_t* cr, double width, double height, Random& random, Color) {
  constexpr double kCell = 230, kSide = 96;
  int face = 0;
  for (int row = 0; row * kCell < height + kCell; ++row) {
    const double shift = row % 2 == 0 ? 0 : kCell / 2;
    for (double x = shift; x < width + kCell; x += kCell) {
      // Neighbouring dice lean opposite ways because the sign follows the running count, which
      // also takes the faces through 1 to 6 in turn.
      const double tilt = (face % 2 == 0 ? 1 : -1) * random.Uniform(0.12, 0.3);
      WithTransform(cr, x, row * kCell, tilt, [&] {
        const Box side{-kSide / 2, -kSide / 2, kSide, kSide};
        RoundedRect(cr, side, 24);
        cairo_set_line_width(cr, 9);
        // Stroking consumes the outline, so the fill below paints the pips and not the whole die.
        cairo_stroke(cr);
        for (const auto pip : DiePips(side, face % 6 + 1)) Circle(cr, pip.x, pip.y, 8.5);
        cairo_fill(cr);
      });
      ++face;
    }
  }
}

// A transparent surface covering the area (0, 0)-(width, height) of `cr` pixel for pixel, with a
// context that draws into it in the same units.
struct Layer {
  SurfacePtr surface;
  ContextPtr cr;
  double left = 0;
  double top = 0;
};

// Measures the area in device pixels by transforming two opposite corners, which suits a matrix
// that scales and moves but does not rotate. At scale 2 with an offset of (10, 20), an area of 300
// x 200 becomes a 600 x 400 surface with left 10 and top 20. If the surface can't be made, the
// context stays null, so callers must check `surface` first.
Layer MakeLayer(cairo_t* cr, double width, double height) {
  double left = 0, top = 0, right = width, bottom = height;
  cairo_user_to_device(cr, &left, &top);
  cairo_user_to_device(cr, &right, &bottom);
  Layer layer{MakeImageSurface(static_cast<int>(std::ceil(right - left)),
                               static_cast<int>(std::ceil(bottom - top))),
              nullptr, left, top};
  if (!layer.surface) return layer;
  layer.cr.reset(cairo_create(layer.surface.get()));
  cairo_matrix_t matrix;
  cairo_get_matrix(cr, &matrix);
  // The offset is in device pixels, so it comes straight off the matrix translation and user point
  // (0, 0) lands on the layer's first pixel.
  matrix.x0 -= left;
  matrix.y0 -= top;
  cairo_set_matrix(layer.cr.get(), &matrix);
  return layer;
}

// Scales the layer's opacity from a fifth of `inkAlpha` at the centre, where the board and panels
// sit, to all of it at the edges, along an ellipse a little larger than the layer. Done by hand:
// cairo's masks with a gradient cost several times more than the whole pattern.
void FadeTowardCentre(cairo_surface_t* layer, double inkAlpha) {
  // Cairo requires a flush before its pixels are touched directly and a mark_dirty afterwards, or
  // it may work from stale contents.
  cairo_surface_flush(layer);
  const int width = cairo_image_surface_get_width(layer),
            height = cairo_image_surface_get_height(layer);
  // Opacity in 1/256ths by squared elliptical radius, in kSteps bins up to the rim at radius 1.
  constexpr int kSteps = 1024;
  // Indexing by squared radius avoids a square root per pixel. The extra entry holds radius 1
  // itself.
  std::array<uint32_t, kSteps + 1> scale{};
  for (int step = 0; step <= kSteps; ++step) {
    const double radius = std::sqrt(static_cast<double>(step) / kSteps);
    // The two slopes meet at 0.45 where radius is 0.6. For inkAlpha 0.8, step 256 is radius 0.5,
    // its share is 0.408 and the stored factor is 84.
    const double share =
        radius < 0.6 ? 0.2 + 0.25 * radius / 0.6 : 0.45 + 0.55 * (radius - 0.6) / 0.4;
    scale[step] = static_cast<uint32_t>(std::lround(256 * inkAlpha * share));
  }
  std::vector<double> across(static_cast<size_t>(width));
  // The horizontal part of the squared radius is the same in every row, so it is worked out once
  // per column.
  for (int x = 0; x < width; ++x) across[x] = std::pow((x + 0.5 - width * 0.5) / (width * 0.65), 2);
  unsigned char* data = cairo_image_surface_get_data(layer);
  const int stride = cairo_image_surface_get_stride(layer);
  for (int y = 0; y < height; ++y) {
    const double down = std::pow((y + 0.5 - height * 0.5) / (height * 0.55), 2);
    auto* row = reinterpret_cast<uint32_t*>(data + static_cast<ptrdiff_t>(y) * stride);
    for (int x = 0; x < width; ++x) {
      if (row[x] == 0) continue;
      // Corners fall outside the ellipse, where the sum is about 0.59 + 0.83 = 1.42, so it is
      // clamped to the last entry.
      const uint32_t factor = scale[static_cast<size_t>(std::min(1.0, across[x] + down) * kSteps)];
      // Premultiplied pixels scale all four channels alike.
      const uint32_t pixel = row[x];
      // With inkAlpha at most 1 the factor is at most 256, so no channel can spill into its
      // neighbour. A channel of 200 at factor 84 becomes 16800 >> 8 = 65.
      row[x] = (((pixel >> 24) * factor >> 8) << 24) |
               ((((pixel >> 16) & 0xFF) * factor >> 8) << 16) |
               ((((pixel >> 8) & 0xFF) * factor >> 8) << 8) | ((pixel & 0xFF) * factor >> 8);
    }
  }
  cairo_surface_mark_dirty(layer);
}

using PatternDraw = void (*)(cairo_t*, double, double, Random&, Color);

PatternDraw PatternFor(ThemePattern pattern) {
  switch (pattern) {
    case ThemePattern::kDots:
      return Dots;
    case ThemePattern::kStripes:
      return Stripes;
    case ThemePattern::kBokeh:
      return Bokeh;
    case ThemePattern::kStars:
      return Stars;
    case ThemePattern::kWaves:
      return Waves;
    case ThemePattern::kConfetti:
      return Confetti;
    case ThemePattern::kHexagons:
      return Hexagons;
    case ThemePattern::kRings:
      return Rings;
    case ThemePattern::kChevrons:
      return Chevrons;
    case ThemePattern::kLeaves:
      return Leaves;
    case ThemePattern::kSparkles:
      return Sparkles;
    case ThemePattern::kDice:
      return Dice;
  }
  // Reached only by a value that is none of the enumerators. A new pattern needs its own case
  // above, or it is drawn as dots.
  return Dots;
}

}  // namespace

void DrawThemeBackground(cairo_t* cr, int theme, double width, double height) {
  // at() throws std::out_of_range for an unknown theme; a negative one turns into a huge index and
  // throws too.
  const ThemeStyle& style = kThemeStyles.at(static_cast<size_t>(theme));

  const PatternPtr backdrop = CoarseLayer(cr, width, height, [&](cairo_t* small) {
    cairo_rectangle(small, 0, 0, width, height);
    FillWith(small, LinearGradient(0, 0, width * 0.25, height,
                                   {{0, Color::Rgb(style.top)}, {1, Color::Rgb(style.bottom)}}));
    // A faint glow behind the board lifts the centre and keeps it calm.
    const Box glow{-width * 0.1, height * 0.15, width * 1.2, height * 0.7};
    cairo_rectangle(small, 0, 0, width, height);
    FillWith(small, RadialGradient(glow, {{0, palette::kWhite.WithAlpha(46)},
                                          {1, palette::kWhite.WithAlpha(0)}}));
  });
  if (!backdrop) return;
  cairo_set_source(cr, backdrop.get());
  cairo_paint(cr);

  // The pattern is drawn opaque into a layer of its own, then faded toward the centre and laid
  // down, so overlapping shapes never stack up into darker spots.
  const Layer layer = MakeLayer(cr, width, height);
  // Without a layer the theme is still usable: the gradient is already painted and only the
  // pattern is left out.
  if (!layer.surface) return;
  const Color ink = Color::Rgb(style.ink);
  // Most patterns ignore their ink argument and paint with this source, so it must be set before
  // the pattern runs.
  SetColour(layer.cr.get(), ink);
  Random random(theme);
  PatternFor(style.pattern)(layer.cr.get(), width, height, random, ink);
  FadeTowardCentre(layer.surface.get(), style.inkAlpha);
  cairo_save(cr);
  // The layer is already in device pixels, so it is laid down unscaled at its device offset. The
  // restore gives the caller its own matrix back.
  cairo_identity_matrix(cr);
  cairo_set_source_surface(cr, layer.surface.get(), layer.left, layer.top);
  cairo_paint(cr);
  cairo_restore(cr);
}

}  // namespace art
