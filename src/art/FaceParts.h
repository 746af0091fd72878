// Cartoon faces shared by the opponents' portraits and the avatars: eyes, brows, mouths, blush,
// and the bumpy outline of curls, spikes and manes.
#pragma once

#include <cairo.h>

#include "engine/Geometry.h"

namespace art {

enum class EyeStyle { kDots, kBig, kHappy, kWink, kLashes, kSleepy };
enum class MouthStyle { kSmile, kGrin, kLaugh, kSmirk, kTeeth, kCat, kOpen, kFang };

// Where a face's features sit: eyes `spacing` either side of `x` on the line `eyeY`, mouth
// centred on (x, mouthY). `size` is an eye's radius and sets every line width, so one face
// scales as a whole.
struct FaceLayout {
  double x;
  double eyeY;
  double spacing;
  double size;
  double mouthY;
};

void DrawEyes(cairo_t* cr, const FaceLayout& face, EyeStyle style);
// Brows in `colour`, raised a little for the open-eyed styles.
void DrawBrows(cairo_t* cr, const FaceLayout& face, EyeStyle style, engine::Color colour);
// `width` is the mouth's full width.
void DrawMouth(cairo_t* cr, const FaceLayout& face, MouthStyle style, double width);
// Soft round cheeks just below and outside the eyes.
void DrawBlush(cairo_t* cr, const FaceLayout& face, engine::Color colour);

// Continues the current path along the ellipse centred on (x, y) with radii rx, ry from angle
// `from` to `to` (radians, clockwise on screen), in `bumps` bumps that stand out by `height` times
// the radius: round ones, or pointed ones for spikes.
void BumpyArc(cairo_t* cr, double x, double y, double rx, double ry, double from, double to,
              int bumps, double height, bool pointed);

}  // namespace art
