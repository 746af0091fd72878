// The rank badges: emblems of rising grandeur, outlined in ink so they read on any background.
#pragma once

#include <cairo.h>

namespace art {

// `badge` is 0 to kBadgeCount - 1. Centred in the area at the largest size that fits, transparent
// round the emblem.
void DrawBadge(cairo_t* cr, int badge, double width, double height);

}  // namespace art
