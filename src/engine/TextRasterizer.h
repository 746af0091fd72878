// Lays text out in lines and draws it into a bitmap. SDL_ttf has no fallback fonts, so the text is
// split into runs: emoji (code points in the emoji ranges that the emoji font has) are drawn with
// the colour emoji font scaled to the line height, everything else with DejaVu Sans.
#pragma once

#include <string>
#include <vector>

#include "engine/Bitmap.h"
#include "engine/TextStyle.h"

namespace engine {

class TextRasterizer {
 public:
  struct Size {
    int width = 0;
    int height = 0;
  };

  // The pixel size Render's bitmap will have; {0, 0} for empty text or missing fonts.
  static Size Measure(const TextStyle& style);
  // The lines the text is laid out in, after wrapping.
  static std::vector<std::string> Lines(const TextStyle& style);
  // The text in `style.color` (fully opaque) with its outline; empty for empty text or missing
  // fonts.
  static Bitmap Render(const TextStyle& style);
  // The height of one line at this size (pixels), for carets and layout.
  static int LineHeight(const TextStyle& style);
};

}  // namespace engine
