// The connectivity icon of the online button: four frames of a signal filling up (a dot, then
// one, two and three arcs lit) and the icon for no connection.
#pragma once

#include <cairo.h>

namespace art {

inline constexpr int kWifiFrames = 4;

// `lit` arcs above the dot are bright (0..3); with `connected` false every arc is dim and a
// slash crosses the icon.
void DrawWifi(cairo_t* cr, double width, double height, int lit, bool connected);

template <int Lit>
void DrawWifiOn(cairo_t* cr, double width, double height) {
  DrawWifi(cr, width, height, Lit, true);
}

inline void DrawWifiOff(cairo_t* cr, double width, double height) {
  DrawWifi(cr, width, height, 0, false);
}

}  // namespace art
