// Draws the pawns of every set in the four seat colours, and the plain pawn shape for symbols.
#pragma once

#include <cairo.h>

#include <optional>

#include "art/Drawing.h"
#include "art/PawnCatalog.h"
#include "engine/Geometry.h"

namespace art {

// `set` indexes kPawnSets. The pawn keeps its kPawnSize proportions, centred in the area at the
// largest size that fits. A `mark` goes on the head, or on the body where the set trims the head;
// the set's trim is drawn over it, so the mark never hides it.
void DrawPawn(cairo_t* cr, int set, engine::Color colour, double width, double height,
              std::optional<MarkShape> mark = std::nullopt);
void DrawPawn(cairo_t* cr, const PawnSet& style, engine::Color colour, double width, double height,
              std::optional<MarkShape> mark = std::nullopt);

// Adds the outline of the classic pawn, fitted into `box`, to the current path.
void PawnSilhouette(cairo_t* cr, const Box& box);

}  // namespace art
