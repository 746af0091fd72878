// Reads a picture's format and pixel size from its first bytes, without decoding it, so that a
// picture too large to decode safely is refused before the decoder allocates anything.
#pragma once

#include <cstddef>
#include <cstdint>
#include <optional>
#include <span>

namespace engine {

enum class PictureFormat { kPng, kJpeg, kGif, kBmp };

struct PictureSize {
  PictureFormat format;
  uint32_t width = 0;
  uint32_t height = 0;
};

// The largest width and height a picture file may state.
inline constexpr uint32_t kMaxPictureSide = 4096;

// The format and size the bytes state; nothing for an unknown format, a truncated or malformed
// header, a zero side, or a side above kMaxPictureSide. Pure: reads only `bytes`.
std::optional<PictureSize> ReadPictureSize(std::span<const std::byte> bytes);

}  // namespace engine
