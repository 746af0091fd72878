// The chat's fourteen stickers, one picture each, numbered as the sticker list numbers them:
// ball, beer, egg, fire, heart, three kisses, laughing, music, rose, smiling, thinking, tomato.
#pragma once

#include <cairo.h>

namespace art {

inline constexpr int kStickerCount = 14;

void DrawSticker(cairo_t* cr, int sticker, double width, double height);

}  // namespace art
