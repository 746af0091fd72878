// Owning handles for cairo objects, and conversion between cairo image surfaces and Bitmaps.
#pragma once

#include <cairo.h>

#include <functional>
#include <memory>

#include "engine/Bitmap.h"

namespace art {

struct CairoDeleter {
  void operator()(cairo_surface_t* surface) const { cairo_surface_destroy(surface); }
  void operator()(cairo_t* context) const { cairo_destroy(context); }
  void operator()(cairo_pattern_t* pattern) const { cairo_pattern_destroy(pattern); }
  void operator()(cairo_path_t* path) const { cairo_path_destroy(path); }
};

using SurfacePtr = std::unique_ptr<cairo_surface_t, CairoDeleter>;
using ContextPtr = std::unique_ptr<cairo_t, CairoDeleter>;
using PatternPtr = std::unique_ptr<cairo_pattern_t, CairoDeleter>;
using PathPtr = std::unique_ptr<cairo_path_t, CairoDeleter>;

// An ARGB32 surface cleared to transparent; a null handle when cairo cannot make one.
SurfacePtr MakeImageSurface(int width, int height);

// Draws into a new transparent bitmap and returns it with straight alpha. Cairo works on the
// bitmap's own pixels premultiplied, and they are divided back out once drawing is done, so no
// second full-size buffer is made. Empty for a size below one pixel.
engine::Bitmap DrawBitmap(int width, int height, const std::function<void(cairo_t*)>& draw);

// A premultiplied copy of a straight-alpha bitmap, to draw it with cairo.
SurfacePtr SurfaceFromBitmap(const engine::Bitmap& bitmap);

}  // namespace art
