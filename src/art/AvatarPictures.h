// The avatars the player can buy: playful round characters that are not people.
#pragma once

#include <cairo.h>

namespace art {

// `avatar` is 0 to kAvatarCount - 1. A round picture, centred in the area at the largest size
// that fits.
void DrawAvatar(cairo_t* cr, int avatar, double width, double height);

}  // namespace art
