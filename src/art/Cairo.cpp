// Owning handles for cairo objects, and conversion between cairo image surfaces and Bitmaps.
#include "art/Cairo.h"

#include <algorithm>
#include <cstdint>

namespace art {

namespace {

// Turns a premultiplied pixel, alpha in the top byte, into straight alpha. Adding half of alpha
// rounds to nearest: alpha 128 with channel 64 gives (16320 + 64) / 128 = 128.
uint32_t Unpremultiply(uint32_t pixel) {
  const uint32_t alpha = pixel >> 24;
  if (alpha == 0xFF) return pixel;
  // Besides avoiding a division by zero, this gives every fully transparent pixel the same value.
  if (alpha == 0) return 0;
  auto channel = [&](int shift) {
    const uint32_t value = (pixel >> shift) & 0xFF;
    // A colour channel never exceeds alpha when premultiplied; the clamp guards odd input.
    return std::min<uint32_t>(0xFF, (value * 0xFF + alpha / 2) / alpha) << shift;
  };
  return (alpha << 24) | channel(16) | channel(8) | channel(0);
}

// The inverse step, also rounded to nearest: alpha 128 with channel 128 gives (16384 + 127) / 255
// = 64. No result exceeds alpha, as cairo's format requires.
uint32_t Premultiply(uint32_t pixel) {
  const uint32_t alpha = pixel >> 24;
  if (alpha == 0xFF) return pixel;
  if (alpha == 0) return 0;
  auto channel = [&](int shift) {
    const uint32_t value = (pixel >> shift) & 0xFF;
    return ((value * alpha + 0x7F) / 0xFF) << shift;
  };
  return (alpha << 24) | channel(16) | channel(8) | channel(0);
}

// Cairo rows may be padded past width * 4 bytes.
uint32_t* Row(cairo_surface_t* surface, int y) {
  unsigned char* data = cairo_image_surface_get_data(surface);
  return reinterpret_cast<uint32_t*>(data + static_cast<ptrdiff_t>(y) *
                                                cairo_image_surface_get_stride(surface));
}

}  // namespace

SurfacePtr MakeImageSurface(int width, int height) {
  if (width <= 0 || height <= 0) return nullptr;
  SurfacePtr surface{cairo_image_surface_create(CAIRO_FORMAT_ARGB32, width, height)};
  // On failure cairo returns a surface in an error state, not null, so the status has to be
  // tested.
  if (cairo_surface_status(surface.get()) != CAIRO_STATUS_SUCCESS) return nullptr;
  return surface;
}

engine::Bitmap DrawBitmap(int width, int height, const std::function<void(cairo_t*)>& draw) {
  if (width <= 0 || height <= 0) return {};
  // ARGB32 rows need no padding, so cairo can share the bitmap's row-major pixels as they are.
  const int stride = cairo_format_stride_for_width(CAIRO_FORMAT_ARGB32, width);
  // Cairo reports -1 for a width it cannot handle, which fails this test too.
  if (stride != width * 4) return {};
  engine::Bitmap bitmap(width, height);
  {
    // The surface borrows the bitmap's storage, so `pixels` must not be resized while it is in
    // use.
    SurfacePtr surface{
        cairo_image_surface_create_for_data(reinterpret_cast<unsigned char*>(bitmap.pixels.data()),
                                            CAIRO_FORMAT_ARGB32, width, height, stride)};
    if (cairo_surface_status(surface.get()) != CAIRO_STATUS_SUCCESS) return {};
    ContextPtr cr{cairo_create(surface.get())};
    draw(cr.get());
    // Finishing completes pending drawing and ends cairo's use of the pixels, so the loop below
    // can rewrite them in place.
    cairo_surface_finish(surface.get());
  }
  for (uint32_t& pixel : bitmap.pixels) pixel = Unpremultiply(pixel);
  return bitmap;
}

SurfacePtr SurfaceFromBitmap(const engine::Bitmap& bitmap) {
  SurfacePtr surface = MakeImageSurface(bitmap.width, bitmap.height);
  if (!surface) return nullptr;
  for (int y = 0; y < bitmap.height; ++y) {
    const uint32_t* source = bitmap.pixels.data() + static_cast<size_t>(y) * bitmap.width;
    uint32_t* target = Row(surface.get(), y);
    for (int x = 0; x < bitmap.width; ++x) target[x] = Premultiply(source[x]);
  }
  // Cairo must be told that the pixels were written directly, or it may draw from stale cached
  // content.
  cairo_surface_mark_dirty(surface.get());
  return surface;
}

}  // namespace art
