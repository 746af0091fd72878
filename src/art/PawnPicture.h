// Draws the pawns of every set in the four seat colours, and the plain pawn shape for symbols.
#pragma once

#include <cairo.h>

#include "art/Drawing.h"
#include "engine/Geometry.h"

namespace art {

// `set` indexes kPawnSets. The pawn keeps its kPawnSize proportions, centred in the area at the
// largest size that fits.
void DrawPawn(cairo_t* cr, int set, engine::Color colour, double width, double height);

// Adds the outline of the classic pawn, fitted into `box`, to the current path.
void PawnSilhouette(cairo_t* cr, const Box& box);

}  // namespace art
