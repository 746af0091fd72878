// Drawing helpers every picture is built from: rounded paths, gradient fills, soft shadows.
#include "art/Drawing.h"

#include <algorithm>
#include <array>
#include <cmath>

namespace art {

namespace {

constexpr double kByte = 255.0;

void AddStops(cairo_pattern_t* pattern, std::initializer_list<GradientStop> stops) {
  for (const auto& stop : stops) {
    cairo_pattern_add_color_stop_rgba(pattern, stop.offset, stop.colour.r / kByte,
                                      stop.colour.g / kByte, stop.colour.b / kByte,
                                      stop.colour.a / kByte);
  }
}

// Keeps the path, because both OutlinedFill overloads fill it straight afterwards.
void StrokeOutline(cairo_t* cr, engine::Color outline, double width) {
  cairo_set_line_join(cr, CAIRO_LINE_JOIN_ROUND);
  SetColour(cr, outline);
  cairo_set_line_width(cr, width);
  cairo_stroke_preserve(cr);
}

}  // namespace

// The tighter side decides: a 300 x 200 area with aspect 1 gives a 200 x 200 box at (50, 0).
Box FittedBox(double width, double height, double aspect) {
  const double fittedWidth = std::min(width, height * aspect);
  const double fittedHeight = fittedWidth / aspect;
  return {(width - fittedWidth) / 2, (height - fittedHeight) / 2, fittedWidth, fittedHeight};
}

// One factor serves both axes, so circles stay round. The area must not be empty, as cairo rejects
// a zero scale and puts the context in an error state.
void FitUnits(cairo_t* cr, double width, double height, double unitsWide, double unitsHigh) {
  const Box box = FittedBox(width, height, unitsWide / unitsHigh);
  // Moves before scaling because the box offset is in area units, not picture units.
  cairo_translate(cr, box.x, box.y);
  cairo_scale(cr, box.width / unitsWide, box.width / unitsWide);
}

engine::Color Mix(engine::Color from, engine::Color to, double amount) {
  auto channel = [amount](uint8_t a, uint8_t b) {
    // The bytes are promoted to int, so `b - a` can be negative: 200 towards 100 by 0.3 gives 170.
    // Clamping the amount keeps the result within a byte.
    return static_cast<uint8_t>(std::lround(a + (b - a) * std::clamp(amount, 0.0, 1.0)));
  };
  return {channel(from.r, to.r), channel(from.g, to.g), channel(from.b, to.b),
          channel(from.a, to.a)};
}

void SetDejaVuSans(cairo_t* cr, cairo_font_weight_t weight) {
  static cairo_font_face_t* const normal =
      cairo_toy_font_face_create("DejaVu Sans", CAIRO_FONT_SLANT_NORMAL, CAIRO_FONT_WEIGHT_NORMAL);
  static cairo_font_face_t* const bold =
      cairo_toy_font_face_create("DejaVu Sans", CAIRO_FONT_SLANT_NORMAL, CAIRO_FONT_WEIGHT_BOLD);
  // The context takes its own reference to the face, so the shared pointers stay valid after it is
  // destroyed.
  cairo_set_font_face(cr, weight == CAIRO_FONT_WEIGHT_BOLD ? bold : normal);
}

void SetColour(cairo_t* cr, engine::Color colour, double alpha) {
  cairo_set_source_rgba(cr, colour.r / kByte, colour.g / kByte, colour.b / kByte,
                        colour.a / kByte * alpha);
}

void RoundedRect(cairo_t* cr, const Box& box, double radius) {
  // The box must not have negative sides: std::clamp needs an upper bound no lower than its lower
  // one.
  const double r = std::clamp(radius, 0.0, std::min(box.width, box.height) / 2);
  const double left = box.x, top = box.y, right = box.x + box.width, bottom = box.y + box.height;
  cairo_new_sub_path(cr);
  // Cairo joins each arc to the previous one with a straight line, which draws the sides. The arcs
  // must therefore stay in this order round the box.
  cairo_arc(cr, right - r, top + r, r, -M_PI / 2, 0);
  cairo_arc(cr, right - r, bottom - r, r, 0, M_PI / 2);
  cairo_arc(cr, left + r, bottom - r, r, M_PI / 2, M_PI);
  cairo_arc(cr, left + r, top + r, r, M_PI, 3 * M_PI / 2);
  cairo_close_path(cr);
}

void Ellipse(cairo_t* cr, const Box& box) {
  // An empty box adds nothing to the path, and the zero scale it would need never reaches cairo.
  if (box.width <= 0 || box.height <= 0) return;
  cairo_save(cr);
  cairo_translate(cr, box.CentreX(), box.CentreY());
  cairo_scale(cr, box.width / 2, box.height / 2);
  cairo_new_sub_path(cr);
  cairo_arc(cr, 0, 0, 1, 0, 2 * M_PI);
  cairo_close_path(cr);
  // Restoring brings back the transform but keeps the path, so a later stroke has an even width
  // instead of being stretched with the ellipse.
  cairo_restore(cr);
}

void Circle(cairo_t* cr, double x, double y, double radius) {
  cairo_new_sub_path(cr);
  cairo_arc(cr, x, y, radius, 0, 2 * M_PI);
}

void StarPath(cairo_t* cr, double x, double y, int points, double outer, double inner) {
  cairo_new_sub_path(cr);
  for (int i = 0; i < 2 * points; ++i) {
    // Outer and inner corners alternate at steps of pi / points: five points give ten corners, 36
    // degrees apart.
    const double angle = -M_PI / 2 + i * M_PI / points;
    const double radius = i % 2 == 0 ? outer : inner;
    cairo_line_to(cr, x + radius * std::cos(angle), y + radius * std::sin(angle));
  }
  cairo_close_path(cr);
}

void HeartPath(cairo_t* cr, const Box& box) {
  const double w = box.width, left = box.x, top = box.y, mid = box.CentreX();
  const double bottom = box.y + box.height;
  cairo_new_sub_path(cr);
  // Starts at the notch between the lobes, runs down the right side to the tip and returns up the
  // left as its mirror image. The two halves must be changed together.
  cairo_move_to(cr, mid, top + box.height * 0.28);
  cairo_curve_to(cr, mid + w * 0.05, top - box.height * 0.05, left + w * 1.02, top, left + w,
                 top + box.height * 0.36);
  cairo_curve_to(cr, left + w * 0.98, top + box.height * 0.62, mid + w * 0.2,
                 top + box.height * 0.8, mid, bottom);
  cairo_curve_to(cr, mid - w * 0.2, top + box.height * 0.8, left + w * 0.02,
                 top + box.height * 0.62, left, top + box.height * 0.36);
  cairo_curve_to(cr, left - w * 0.02, top, mid - w * 0.05, top - box.height * 0.05, mid,
                 top + box.height * 0.28);
  cairo_close_path(cr);
}

PatternPtr LinearGradient(double x0, double y0, double x1, double y1,
                          std::initializer_list<GradientStop> stops) {
  PatternPtr pattern{cairo_pattern_create_linear(x0, y0, x1, y1)};
  AddStops(pattern.get(), stops);
  return pattern;
}

PatternPtr RadialGradient(const Box& box, std::initializer_list<GradientStop> stops) {
  PatternPtr pattern{cairo_pattern_create_radial(0, 0, 0, 0, 0, 1)};
  AddStops(pattern.get(), stops);
  // The pattern matrix maps user space into pattern space: a unit circle stretched over the box.
  cairo_matrix_t matrix;
  // The lower limit on the sides avoids dividing by zero for an empty box.
  cairo_matrix_init_scale(&matrix, 2 / std::max(box.width, 1e-9), 2 / std::max(box.height, 1e-9));
  // Cairo applies this translation before the scale. For a box 20 wide centred on x 50, x 60
  // becomes (60 - 50) * 2 / 20 = 1, the rim of the circle.
  cairo_matrix_translate(&matrix, -box.CentreX(), -box.CentreY());
  cairo_pattern_set_matrix(pattern.get(), &matrix);
  return pattern;
}

PatternPtr CoarseLayer(cairo_t* cr, double width, double height,
                       const std::function<void(cairo_t*)>& draw) {
  constexpr double kReduction = 8;
  double deviceWidth = width, deviceHeight = height;
  // Sizes the layer by the device pixels it will cover, so any scale already on `cr` counts. A
  // flipped axis gives a negative length, hence the std::abs below.
  cairo_user_to_device_distance(cr, &deviceWidth, &deviceHeight);
  auto coarse = [&](double size) {
    // A length of 1920 device pixels becomes 241. The minimum of 2 leaves bilinear filtering two
    // samples to blend between.
    return std::max(2, static_cast<int>(std::ceil(std::abs(size) / kReduction)) + 1);
  };
  const int coarseWidth = coarse(deviceWidth), coarseHeight = coarse(deviceHeight);
  SurfacePtr surface = MakeImageSurface(coarseWidth, coarseHeight);
  // Callers get a null pattern here and must check for it before filling.
  if (!surface) return nullptr;
  cairo_matrix_t toCoarse;
  cairo_matrix_init_scale(&toCoarse, coarseWidth / width, coarseHeight / height);
  {
    ContextPtr small{cairo_create(surface.get())};
    // The same matrix places the drawing and later maps the pattern, so the two cancel out and the
    // layer lands where `draw` put it. `width` and `height` must not be zero.
    cairo_set_matrix(small.get(), &toCoarse);
    draw(small.get());
  }
  // The pattern holds its own reference to the surface, which therefore outlives the local handle.
  PatternPtr pattern{cairo_pattern_create_for_surface(surface.get())};
  cairo_pattern_set_matrix(pattern.get(), &toCoarse);
  cairo_pattern_set_filter(pattern.get(), CAIRO_FILTER_BILINEAR);
  // Repeats the edge pixels outward. Otherwise the filter would blend the border with
  // transparency.
  cairo_pattern_set_extend(pattern.get(), CAIRO_EXTEND_PAD);
  return pattern;
}

void FillWith(cairo_t* cr, const PatternPtr& pattern) {
  cairo_set_source(cr, pattern.get());
  cairo_fill(cr);
}

void FillWith(cairo_t* cr, engine::Color colour, double alpha) {
  SetColour(cr, colour, alpha);
  cairo_fill(cr);
}

void OutlinedFill(cairo_t* cr, engine::Color fill, engine::Color outline, double width) {
  StrokeOutline(cr, outline, width);
  FillWith(cr, fill);
}

void OutlinedFill(cairo_t* cr, const PatternPtr& fill, engine::Color outline, double width) {
  StrokeOutline(cr, outline, width);
  FillWith(cr, fill);
}

void DropShadow(cairo_t* cr, const Box& box, double radius, double blur, double offsetY,
                engine::Color shadow) {
  constexpr int kLayers = 10;
  // Each layer adds the same alpha, so the stack reaches the shadow's alpha under the box and fades
  // linearly outside it.
  const double layerAlpha = 1 - std::pow(1 - shadow.a / kByte, 1.0 / kLayers);
  // Made opaque because the layer alpha already carries the opacity, which would otherwise count
  // twice.
  const engine::Color layer = shadow.WithAlpha(255);
  for (int step = 0; step < kLayers; ++step) {
    // Runs from just under half the blur outside the box to the same distance inside. A blur of 12
    // gives 5.4 down to -5.4 in steps of 1.2.
    const double spread = blur * (1 - (step + 0.5) / kLayers) - blur / 2;
    Box copy = box.Inset(-spread);
    copy.y += offsetY;
    // Changing the radius along with the spread keeps the corners of all layers concentric.
    RoundedRect(cr, copy, radius + spread);
    FillWith(cr, layer, layerAlpha);
  }
}

std::vector<engine::Vec2> DiePips(const Box& face, int value) {
  // Bit n marks a pip in slot n of a 3 x 3 grid numbered row by row from the top left.
  static constexpr std::array<unsigned, 6> kSlotMasks = {0x010, 0x044, 0x054, 0x145, 0x155, 0x16D};
  std::vector<engine::Vec2> pips;
  // Also protects the table lookup below, which uses value - 1 as its index.
  if (value < 1 || value > 6) return pips;
  for (int slot = 0; slot < 9; ++slot) {
    // The shift binds tighter than the mask. For value 3, bits 2, 4 and 6 pass: top right, centre
    // and bottom left.
    if ((kSlotMasks[value - 1] >> slot & 1) == 0) continue;
    const int column = slot % 3, row = slot / 3;
    // Columns and rows sit at 0.25, 0.5 and 0.75 of the face, so slot 5 lands at 0.75 across and
    // 0.5 down.
    pips.push_back({static_cast<float>(face.x + face.width * (0.25 + 0.25 * column)),
                    static_cast<float>(face.y + face.height * (0.25 + 0.25 * row))});
  }
  return pips;
}

}  // namespace art
