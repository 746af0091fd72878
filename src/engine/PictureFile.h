// Reads picture files as bitmaps.
#pragma once

#include <cstdint>
#include <filesystem>
#include <optional>

#include "engine/Bitmap.h"

namespace engine {

// Files larger than this are not read at all.
inline constexpr uintmax_t kMaxPictureFileBytes = 32u << 20;

// A PNG, JPEG, GIF or BMP file of at most kMaxPictureSide × kMaxPictureSide pixels. Anything else
// (not a regular file, too large, a size or format the header check refuses, a failed decode)
// gives nothing and one warning in the log; a FIFO or device is never waited on.
std::optional<Bitmap> ReadPicture(const std::filesystem::path& file);
// Writes `picture` as a JPEG file (its alpha dropped); false, with a warning, when it cannot.
bool WriteJpeg(const Bitmap& picture, const std::filesystem::path& file);
// Writes `picture` as a PNG file, alpha kept; false, with a warning, when it cannot.
bool WritePng(const Bitmap& picture, const std::filesystem::path& file);

}  // namespace engine
