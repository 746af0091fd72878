// Compositing on straight-alpha bitmaps: laying one over another and resampling one to a size.
#pragma once

#include "engine/Bitmap.h"

namespace engine {

// Lays `src` over `dst` with its top-left corner at (x, y); parts outside `dst` are dropped.
void BlendOver(Bitmap& dst, const Bitmap& src, int x, int y);
// `src` resampled to width × height by area averaging (sharp when shrinking, which is what
// emoji glyphs from their big fixed strike need).
Bitmap ScaleBox(const Bitmap& src, int width, int height);

}  // namespace engine
