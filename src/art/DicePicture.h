// Draws the dice of every skin: a rounded body with a soft shadow and the pips of one face.
#pragma once

#include <cairo.h>

namespace art {

// `skin` is 1..kDiceSkinCount; `face` is 1..6 for that many pips, or kRestingFace. The die is
// square, centred in the area at the largest size that fits.
void DrawDie(cairo_t* cr, int skin, int face, double width, double height);

}  // namespace art
