// Draws the colour-blind marks: one light shape with a dark edge per colour, read without colour.
#pragma once

#include <cairo.h>

#include "art/PawnCatalog.h"

namespace art {

// The mark centred on (x, y), inside the square `radius` from its middle to each side.
void DrawMark(cairo_t* cr, MarkShape shape, double x, double y, double radius);

// The mark as large as fits the area, centred.
void DrawMarkPicture(cairo_t* cr, MarkShape shape, double width, double height);

}  // namespace art
