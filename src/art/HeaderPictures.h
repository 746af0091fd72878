// The menu header's icons (rank, coin, gem, reward chest), the review star and the waiting
// spinner: an open arc, so its turning shows.
#pragma once

#include <cairo.h>

namespace art {

// Each draws into (0, 0)-(width, height) in canvas units, fitted to the area's aspect.
void DrawRankBadge(cairo_t* cr, double width, double height);
void DrawCoin(cairo_t* cr, double width, double height);
void DrawGem(cairo_t* cr, double width, double height);
void DrawChest(cairo_t* cr, double width, double height);
// White, to be tinted: grey when unset, gold when picked.
void DrawStar(cairo_t* cr, double width, double height);
// A three-quarter arc whose head is brighter than its tail.
void DrawSpinner(cairo_t* cr, double width, double height);

}  // namespace art
