// The match screen's markers: the playable-pawn highlight, the capture burst, the turn frame, the
// seat panel and the arrow over a pawn. The turn frame and the panel are white and neutral grey
// so the game can tint them with a seat colour.
#pragma once

#include <cairo.h>

namespace art {

// Each draws into (0, 0)-(width, height) in canvas units; round and square markers keep their
// shape, centred at the largest size that fits.
void DrawHighlight(cairo_t* cr, double width, double height);
void DrawCaptureMark(cairo_t* cr, double width, double height);
void DrawTurnFrame(cairo_t* cr, double width, double height);
void DrawSeatPanel(cairo_t* cr, double width, double height);
void DrawPawnArrow(cairo_t* cr, double width, double height);

}  // namespace art
