// Draws the shop's background themes: a soft gradient and a light pattern that fades at the centre.
#pragma once

#include <cairo.h>

namespace art {

// `theme` indexes kThemeStyles. Lays itself out in any width x height, and is the same on every
// run.
void DrawThemeBackground(cairo_t* cr, int theme, double width, double height);

}  // namespace art
