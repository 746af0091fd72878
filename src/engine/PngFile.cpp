/*
 * Converts between bitmaps and picture files through SDL surfaces, in ARGB8888 both ways; an SDL
 * failure comes back as false or nullopt.
 */
#include "engine/PngFile.h"

#include <SDL.h>
#include <SDL_image.h>

#include <cstring>

#include <spdlog/spdlog.h>

namespace engine {

bool WritePng(const Bitmap& bitmap, const std::filesystem::path& file) {
  if (bitmap.Empty()) return false;
  // The surface borrows the bitmap's pixels, so freeing it below leaves them alone; rows are
  // packed, 400 bytes for a width of 100.
  SDL_Surface* surface = SDL_CreateRGBSurfaceWithFormatFrom(const_cast<uint32_t*>(bitmap.pixels.data()), bitmap.width,
                                                            bitmap.height, 32, bitmap.width * 4, SDL_PIXELFORMAT_ARGB8888);
  if (!surface) return false;
  const bool ok = IMG_SavePNG(surface, file.c_str()) == 0;
  if (!ok) spdlog::warn("could not write {}: {}", file.string(), IMG_GetError());
  SDL_FreeSurface(surface);
  return ok;
}

std::optional<Bitmap> ReadPicture(const std::filesystem::path& file) {
  SDL_Surface* loaded = IMG_Load(file.c_str());
  if (!loaded) return std::nullopt;
  // Whatever the file's pixel format, this gives the four bytes per pixel that the row copy below
  // counts on.
  SDL_Surface* argb = SDL_ConvertSurfaceFormat(loaded, SDL_PIXELFORMAT_ARGB8888, 0);
  SDL_FreeSurface(loaded);
  if (!argb) return std::nullopt;
  Bitmap bitmap(argb->w, argb->h);
  for (int y = 0; y < argb->h; ++y) {
    // Goes row by row because SDL may pad a surface's rows, making pitch larger than w * 4.
    std::memcpy(&bitmap.pixels[static_cast<size_t>(y) * argb->w], static_cast<const uint8_t*>(argb->pixels) + y * argb->pitch,
                static_cast<size_t>(argb->w) * 4);
  }
  SDL_FreeSurface(argb);
  return bitmap;
}

}  // namespace engine
