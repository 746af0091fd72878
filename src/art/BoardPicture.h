// Draws the shop's boards: the 15 x 15 cross with its yards, track, home lanes and finish.
#pragma once

#include <cairo.h>

namespace art {

// `board` indexes kBoardStyles. The board is square: in any other area it sits centred at the
// largest size that fits, laid out as BoardLayout.h says.
void DrawBoard(cairo_t* cr, int board, double width, double height);

}  // namespace art
