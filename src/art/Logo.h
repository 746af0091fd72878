// The game's logo: the word "Pawnvale" beside a tumbling die and a pawn.
#pragma once

#include <cairo.h>

namespace art {

inline constexpr double kLogoWidth = 1000;
inline constexpr double kLogoHeight = 360;

// Keeps its proportions and centres itself in any width x height.
void DrawLogo(cairo_t* cr, double width, double height);

}  // namespace art
