// The shop's own pictures: the video icons of its buttons and tiles, and the previews of a pawn
// set (its four colours side by side) and of a dice skin (two dice).
#pragma once

#include <cairo.h>

namespace art {

// "shop/ad": a play button on a screen, the icon of a preview's watch button.
void DrawVideoIcon(cairo_t* cr, double width, double height);
// "shop/ad_text": a small film tag with a play mark, the tile's sign for "unlocked by videos".
void DrawVideoTag(cairo_t* cr, double width, double height);
// "shop/Pawns/N": set N in yellow, green, red and blue.
void DrawPawnSetPreview(cairo_t* cr, int set, double width, double height);
// "shop/Dice/K": skin K showing six and three.
void DrawDiceSkinPreview(cairo_t* cr, int skin, double width, double height);

}  // namespace art
