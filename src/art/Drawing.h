// Drawing helpers every picture is built from: rounded paths, gradient fills, soft shadows.
#pragma once

#include <cairo.h>

#include <functional>
#include <initializer_list>
#include <vector>

#include "art/Cairo.h"
#include "engine/Geometry.h"

namespace art {

struct GradientStop {
  double offset;
  engine::Color colour;
};

struct Box {
  double x = 0;
  double y = 0;
  double width = 0;
  double height = 0;

  Box Inset(double amount) const {
    return {x + amount, y + amount, width - 2 * amount, height - 2 * amount};
  }
  double CentreX() const { return x + width / 2; }
  double CentreY() const { return y + height / 2; }
};

// The largest box of the given width-to-height ratio centred in the area: pictures keep their
// shape whatever aspect they are shown at.
Box FittedBox(double width, double height, double aspect);

// Transforms `cr` so a picture laid out in unitsWide x unitsHigh units fills the FittedBox of the
// area (0, 0)-(width, height). The caller saves and restores the transform around it.
void FitUnits(cairo_t* cr, double width, double height, double unitsWide, double unitsHigh);

// Blends two colours, alpha included: `amount` 0 gives `from`, 1 gives `to`.
engine::Color Mix(engine::Color from, engine::Color to, double amount);

// `alpha` scales the colour's own alpha, so one palette colour serves every opacity.
void SetColour(cairo_t* cr, engine::Color colour, double alpha = 1.0);

// DejaVu Sans as the font of cr. The faces are made once and held for the process: selecting a
// face by name on every draw leaks a toy face into cairo's caches each time.
void SetDejaVuSans(cairo_t* cr, cairo_font_weight_t weight);

// Path helpers start a new sub-path and leave it for the caller to fill, stroke or clip.
// The corner radius is clamped to half the shorter side, so a large radius makes a capsule.
void RoundedRect(cairo_t* cr, const Box& box, double radius);
void Ellipse(cairo_t* cr, const Box& box);
void Circle(cairo_t* cr, double x, double y, double radius);
// A star of `points` points centred on (x, y), the first point straight up.
void StarPath(cairo_t* cr, double x, double y, int points, double outer, double inner);
// A heart as wide as the box, its point at the bottom of the box.
void HeartPath(cairo_t* cr, const Box& box);

PatternPtr LinearGradient(double x0, double y0, double x1, double y1,
                          std::initializer_list<GradientStop> stops);
// Stretched to `box`, so a tall box gets a tall ellipse rather than a circle.
PatternPtr RadialGradient(const Box& box, std::initializer_list<GradientStop> stops);

// Draws a smooth layer (gradients, no edges) at an eighth of the resolution and returns it as a
// pattern stretched over (0, 0)-(width, height) with bilinear filtering. Looks the same as drawing
// it at full size; cairo's radial gradients cost far too much per pixel on a full-screen picture.
PatternPtr CoarseLayer(cairo_t* cr, double width, double height,
                       const std::function<void(cairo_t*)>& draw);

// Fills the current path and clears it.
void FillWith(cairo_t* cr, const PatternPtr& pattern);
void FillWith(cairo_t* cr, engine::Color colour, double alpha = 1.0);

// Strokes the current path in `outline`, `width` wide with round joins, then fills it over the
// stroke's inner half: a crisp edge of width / 2 round the shape. Clears the path.
void OutlinedFill(cairo_t* cr, engine::Color fill, engine::Color outline, double width);
void OutlinedFill(cairo_t* cr, const PatternPtr& fill, engine::Color outline, double width);

// A soft shadow in `shadow` (its alpha is the opacity under the box) that fades out over `blur`:
// stacked, slightly larger translucent copies, without the cost of a real blur, which cairo lacks.
void DropShadow(cairo_t* cr, const Box& box, double radius, double blur, double offsetY,
                engine::Color shadow);

// Centres of the pips of a die face showing `value` (1 to 6), laid out as on a real die.
std::vector<engine::Vec2> DiePips(const Box& face, int value);

}  // namespace art
