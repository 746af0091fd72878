// Header parsers for the picture formats the decoder is allowed to see.
#include "engine/PictureHeader.h"

#include <string_view>

namespace engine {

namespace {

using Bytes = std::span<const std::byte>;

uint32_t At(Bytes bytes, size_t i) { return std::to_integer<uint32_t>(bytes[i]); }

uint32_t BigEndian16(Bytes bytes, size_t i) { return At(bytes, i) << 8 | At(bytes, i + 1); }

uint32_t BigEndian32(Bytes bytes, size_t i) {
  return BigEndian16(bytes, i) << 16 | BigEndian16(bytes, i + 2);
}

uint32_t LittleEndian16(Bytes bytes, size_t i) { return At(bytes, i) | At(bytes, i + 1) << 8; }

uint32_t LittleEndian32(Bytes bytes, size_t i) {
  return LittleEndian16(bytes, i) | LittleEndian16(bytes, i + 2) << 16;
}

bool StartsWith(Bytes bytes, std::string_view magic) {
  if (bytes.size() < magic.size()) return false;
  for (size_t i = 0; i < magic.size(); ++i)
    if (At(bytes, i) != static_cast<unsigned char>(magic[i])) return false;
  return true;
}

// The signature, then the IHDR chunk, which must come first.
std::optional<PictureSize> Png(Bytes bytes) {
  if (bytes.size() < 24 || !StartsWith(bytes.subspan(12), "IHDR")) return std::nullopt;
  return PictureSize{PictureFormat::kPng, BigEndian32(bytes, 16), BigEndian32(bytes, 20)};
}

// Markers after SOI until the first start-of-frame; the decoder sizes its buffers from that one.
bool IsStartOfFrame(uint32_t marker) {
  return marker >= 0xC0 && marker <= 0xCF && marker != 0xC4 && marker != 0xC8 && marker != 0xCC;
}

bool StandsAlone(uint32_t marker) {
  return marker == 0x01 || (marker >= 0xD0 && marker <= 0xD7) || marker == 0xFF;
}

std::optional<PictureSize> Jpeg(Bytes bytes) {
  size_t pos = 2;
  while (pos + 1 < bytes.size()) {
    if (At(bytes, pos) != 0xFF) return std::nullopt;
    const uint32_t marker = At(bytes, pos + 1);
    if (StandsAlone(marker)) {
      pos += marker == 0xFF ? 1 : 2;  // 0xFF repeated is fill before a marker
      continue;
    }
    if (marker == 0xD9 || pos + 3 >= bytes.size()) return std::nullopt;
    const uint32_t length = BigEndian16(bytes, pos + 2);
    if (length < 2) return std::nullopt;
    if (IsStartOfFrame(marker)) {
      if (length < 7 || pos + 8 >= bytes.size()) return std::nullopt;
      return PictureSize{PictureFormat::kJpeg, BigEndian16(bytes, pos + 7),
                         BigEndian16(bytes, pos + 5)};
    }
    pos += 2 + length;
  }
  return std::nullopt;
}

// The logical screen size; every frame must lie inside it.
std::optional<PictureSize> Gif(Bytes bytes) {
  if (bytes.size() < 10) return std::nullopt;
  return PictureSize{PictureFormat::kGif, LittleEndian16(bytes, 6), LittleEndian16(bytes, 8)};
}

// The old OS/2 header holds 16-bit sides; every later one 32-bit sides, the height signed
// (negative: rows top down).
std::optional<PictureSize> Bmp(Bytes bytes) {
  if (bytes.size() < 18) return std::nullopt;
  const uint32_t infoSize = LittleEndian32(bytes, 14);
  if (infoSize == 12) {
    if (bytes.size() < 26) return std::nullopt;
    return PictureSize{PictureFormat::kBmp, LittleEndian16(bytes, 18), LittleEndian16(bytes, 20)};
  }
  if (infoSize < 40 || bytes.size() < 26) return std::nullopt;
  const auto width = static_cast<int32_t>(LittleEndian32(bytes, 18));
  const auto height = static_cast<int32_t>(LittleEndian32(bytes, 22));
  if (width <= 0 || height == 0 || height == INT32_MIN) return std::nullopt;
  return PictureSize{PictureFormat::kBmp, static_cast<uint32_t>(width),
                     static_cast<uint32_t>(height < 0 ? -height : height)};
}

std::optional<PictureSize> AnyFormat(Bytes bytes) {
  if (StartsWith(bytes, "\x89PNG\r\n\x1a\n")) return Png(bytes);
  if (StartsWith(bytes, "\xFF\xD8")) return Jpeg(bytes);
  if (StartsWith(bytes, "GIF87a") || StartsWith(bytes, "GIF89a")) return Gif(bytes);
  if (StartsWith(bytes, "BM")) return Bmp(bytes);
  return std::nullopt;
}

}  // namespace

std::optional<PictureSize> ReadPictureSize(std::span<const std::byte> bytes) {
  const std::optional<PictureSize> size = AnyFormat(bytes);
  if (!size || size->width == 0 || size->height == 0) return std::nullopt;
  if (size->width > kMaxPictureSide || size->height > kMaxPictureSide) return std::nullopt;
  return size;
}

}  // namespace engine
