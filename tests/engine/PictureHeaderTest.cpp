// The picture header check: sizes read from real encoder output, and refusals of damaged,
// foreign and oversized headers.
#include <SDL.h>
#include <SDL_image.h>
#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

#include "engine/PictureHeader.h"

namespace engine {
namespace {

using Encoder = std::function<int(SDL_Surface*, SDL_RWops*)>;

// Runs a real encoder into memory and returns exactly the bytes it produced. The encoder must
// leave the stream open, because its position is read afterwards.
std::vector<std::byte> Encode(int width, int height, const Encoder& encode) {
  SDL_Surface* surface =
      SDL_CreateRGBSurfaceWithFormat(0, width, height, 32, SDL_PIXELFORMAT_ARGB8888);
  // The memory stream cannot grow: output beyond this 1 MiB buffer makes the encoder fail, so test
  // pictures have to stay small.
  std::vector<std::byte> bytes(1 << 20);
  SDL_RWops* sink = SDL_RWFromMem(bytes.data(), static_cast<int>(bytes.size()));
  EXPECT_EQ(encode(surface, sink), 0) << SDL_GetError();
  // The position after encoding is the encoded length. It must be taken before the stream is
  // closed.
  bytes.resize(static_cast<size_t>(SDL_RWtell(sink)));
  SDL_RWclose(sink);
  SDL_FreeSurface(surface);
  return bytes;
}

std::vector<std::byte> Png(int width, int height) {
  // The final 0 tells the encoder not to close the stream, which Encode still needs; the JPEG and
  // BMP helpers do the same.
  return Encode(width, height,
                [](SDL_Surface* s, SDL_RWops* out) { return IMG_SavePNG_RW(s, out, 0); });
}

std::vector<std::byte> Jpeg(int width, int height) {
  return Encode(width, height,
                [](SDL_Surface* s, SDL_RWops* out) { return IMG_SaveJPG_RW(s, out, 0, 90); });
}

std::vector<std::byte> Bmp(int width, int height) {
  return Encode(width, height,
                [](SDL_Surface* s, SDL_RWops* out) { return SDL_SaveBMP_RW(s, out, 0); });
}

std::vector<std::byte> Bytes(std::string_view text) {
  std::vector<std::byte> bytes;
  for (char c : text) bytes.push_back(static_cast<std::byte>(c));
  return bytes;
}

// Builds only the signature and the two sides, ten bytes in all, and no image data. Each side is
// stored low byte first: 300 is 0x012C and becomes 2C 01.
std::vector<std::byte> Gif(uint16_t width, uint16_t height) {
  std::vector<std::byte> bytes = Bytes("GIF89a");
  for (uint16_t side : {width, height}) {
    bytes.push_back(static_cast<std::byte>(side & 0xFF));
    bytes.push_back(static_cast<std::byte>(side >> 8));
  }
  return bytes;
}

struct SizeCase {
  std::string name;
  std::vector<std::byte> bytes;
  PictureFormat format;
  uint32_t width, height;
};

TEST(PictureHeaderTest, ReadsTheSizeOfEveryAcceptedFormatUpToTheBound) {
  const std::vector<SizeCase> cases{
      {"png", Png(37, 21), PictureFormat::kPng, 37, 21},
      {"png at the bound", Png(4096, 1), PictureFormat::kPng, 4096, 1},
      {"jpeg", Jpeg(33, 17), PictureFormat::kJpeg, 33, 17},
      {"bmp", Bmp(5, 9), PictureFormat::kBmp, 5, 9},
      {"gif", Gif(300, 4096), PictureFormat::kGif, 300, 4096},
  };
  for (const SizeCase& c : cases) {
    const std::optional<PictureSize> size = ReadPictureSize(c.bytes);
    ASSERT_TRUE(size.has_value()) << c.name;
    EXPECT_EQ(size->format, c.format) << c.name;
    EXPECT_EQ(size->width, c.width) << c.name;
    EXPECT_EQ(size->height, c.height) << c.name;
  }
}

TEST(PictureHeaderTest, RefusesOversizedForeignAndDamagedHeaders) {
  std::vector<std::byte> jpegWithoutFrame = Jpeg(8, 8);
  // Twenty bytes keep the start of the JPEG stream but end before the frame segment, which is
  // where the size is stored.
  jpegWithoutFrame.resize(20);
  std::vector<std::byte> pngWithoutHeaderChunk = Png(8, 8);
  // Offset 12 follows the 8-byte signature and the 4-byte chunk length, so this changes the first
  // letter of the chunk type: IHDR becomes XHDR.
  pngWithoutHeaderChunk[12] = std::byte{'X'};
  std::vector<std::byte> pngCutShort = Png(8, 8);
  // Byte 20 is where the width ends and the height would begin, so the cut leaves only half of the
  // size.
  pngCutShort.resize(20);
  // Each oversized picture breaks the bound on one side only, so width and height must both be
  // checked.
  const std::vector<std::pair<std::string, std::vector<std::byte>>> cases{
      {"png too wide", Png(4097, 1)},
      {"png too tall", Png(1, 4097)},
      {"jpeg too wide", Jpeg(4100, 8)},
      {"bmp too tall", Bmp(2, 5000)},
      {"gif too wide", Gif(23200, 10)},
      {"gif of zero width", Gif(0, 10)},
      {"png cut inside its header", pngCutShort},
      {"png without its header chunk", pngWithoutHeaderChunk},
      {"jpeg cut before its frame", jpegWithoutFrame},
      {"empty", {}},
      {"text", Bytes("hello, this is not a picture")},
      {"tga-like", Bytes(std::string(32, '\0'))},
  };
  for (const auto& [name, bytes] : cases) EXPECT_FALSE(ReadPictureSize(bytes)) << name;
}

TEST(PictureHeaderTest, EveryCutOfAPictureIsReadWithinItsBytesOrRefused) {
  for (const std::vector<std::byte>& whole : {Png(40, 30), Jpeg(40, 30), Bmp(40, 30)}) {
    for (size_t length = 0; length < 700 && length < whole.size(); ++length) {
      // A fresh copy ends where the cut ends. Reading on would leave the vector instead of quietly
      // finding the rest of the picture, which lets a memory checker notice.
      const std::vector<std::byte> cut(whole.begin(), whole.begin() + static_cast<long>(length));
      const std::optional<PictureSize> size = ReadPictureSize(cut);
      // Either answer is accepted for a cut, since the size may or may not be inside it. A size
      // that is returned must have the true width, not one pieced together from missing bytes.
      if (size) {
        EXPECT_EQ(size->width, 40u) << length;
      }
    }
  }
}

}  // namespace
}  // namespace engine
