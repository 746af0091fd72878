// The computer opponents' pictures: a friendly robot for each level of play.
#pragma once

#include <cairo.h>

namespace art {

inline constexpr int kBotLevels = 3;

// `level` is 1 (easy) to kBotLevels (pro); higher levels get a bolder colour and more antennae.
// A round picture, centred in the area at the largest size that fits.
void DrawBotPicture(cairo_t* cr, int level, double width, double height);

}  // namespace art
