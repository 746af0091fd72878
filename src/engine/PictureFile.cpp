// The one door for picture files: the file is checked, read whole, its header checked, and only
// then handed to SDL_image, typed by that header so no other decoder guesses at it.
#include "engine/PictureFile.h"

#include <SDL.h>
#include <SDL_image.h>
#include <fcntl.h>
#include <spdlog/spdlog.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cstring>
#include <string>
#include <vector>

#include "engine/PictureHeader.h"
#include "engine/SdlDeleter.h"

namespace engine {

namespace {

struct FileBytes {
  std::vector<std::byte> bytes;
  std::string refusal;  // empty when the bytes were read
};

// O_NONBLOCK keeps open() from waiting for a writer on a FIFO; fstat then refuses it.
FileBytes ReadRegularFile(const std::filesystem::path& file) {
  const int fd = open(file.c_str(), O_RDONLY | O_NONBLOCK | O_CLOEXEC);
  if (fd < 0) return {{}, std::strerror(errno)};
  FileBytes read;
  struct stat info {};
  if (fstat(fd, &info) != 0) {
    read.refusal = std::strerror(errno);
  } else if (!S_ISREG(info.st_mode)) {
    read.refusal = "not a regular file";
  } else if (static_cast<uintmax_t>(info.st_size) > kMaxPictureFileBytes) {
    read.refusal = fmt::format("{} bytes, more than {}", info.st_size, kMaxPictureFileBytes);
  } else {
    read.bytes.resize(static_cast<size_t>(info.st_size));
    size_t done = 0;
    while (done < read.bytes.size()) {
      const ssize_t got = ::read(fd, read.bytes.data() + done, read.bytes.size() - done);
      if (got < 0 && errno == EINTR) continue;
      if (got <= 0) break;
      done += static_cast<size_t>(got);
    }
    read.bytes.resize(done);
  }
  close(fd);
  return read;
}

const char* DecoderType(PictureFormat format) {
  switch (format) {
    case PictureFormat::kPng:
      return "PNG";
    case PictureFormat::kJpeg:
      return "JPG";
    case PictureFormat::kGif:
      return "GIF";
    case PictureFormat::kBmp:
      return "BMP";
  }
  return "";
}

SurfaceHandle Decode(const std::vector<std::byte>& bytes, PictureFormat format) {
  SDL_RWops* source = SDL_RWFromConstMem(bytes.data(), static_cast<int>(bytes.size()));
  if (!source) return nullptr;
  SurfaceHandle loaded(IMG_LoadTyped_RW(source, 1, DecoderType(format)));
  if (!loaded) return nullptr;
  return SurfaceHandle(SDL_ConvertSurfaceFormat(loaded.get(), SDL_PIXELFORMAT_ARGB8888, 0));
}

// libjpeg pads a file cut short with grey and calls it decoded; a whole file ends with the
// end-of-image marker (a few bytes of trailing padding are allowed).
bool JpegEndsWhole(const std::vector<std::byte>& bytes) {
  constexpr size_t kTrailingSlack = 64;
  const size_t from = bytes.size() > kTrailingSlack ? bytes.size() - kTrailingSlack : 0;
  for (size_t at = bytes.size(); at-- > from + 1;)
    if (bytes[at - 1] == std::byte{0xff} && bytes[at] == std::byte{0xd9}) return true;
  return false;
}

Bitmap FromArgbSurface(const SDL_Surface& argb) {
  Bitmap bitmap(argb.w, argb.h);
  for (int y = 0; y < argb.h; ++y) {
    std::memcpy(&bitmap.pixels[static_cast<size_t>(y) * argb.w],
                static_cast<const uint8_t*>(argb.pixels) + y * argb.pitch,
                static_cast<size_t>(argb.w) * 4);
  }
  return bitmap;
}

}  // namespace

std::optional<Bitmap> ReadPicture(const std::filesystem::path& file) {
  const FileBytes read = ReadRegularFile(file);
  if (!read.refusal.empty()) {
    spdlog::warn("picture {} not read: {}", file.string(), read.refusal);
    return std::nullopt;
  }
  const std::optional<PictureSize> size = ReadPictureSize(read.bytes);
  if (!size) {
    spdlog::warn("picture {} refused: not a PNG, JPEG, GIF or BMP of at most {} x {} pixels",
                 file.string(), kMaxPictureSide, kMaxPictureSide);
    return std::nullopt;
  }
  if (size->format == PictureFormat::kJpeg && !JpegEndsWhole(read.bytes)) {
    spdlog::warn("picture {} refused: the JPEG data is cut short", file.string());
    return std::nullopt;
  }
  const SurfaceHandle argb = Decode(read.bytes, size->format);
  if (!argb || static_cast<uint32_t>(argb->w) > kMaxPictureSide ||
      static_cast<uint32_t>(argb->h) > kMaxPictureSide) {
    spdlog::warn("picture {} could not be decoded: {}", file.string(), IMG_GetError());
    return std::nullopt;
  }
  return FromArgbSurface(*argb);
}

namespace {

// A surface over the bitmap's own pixels, for the SDL_image writers.
SurfaceHandle SurfaceOver(const Bitmap& picture) {
  return SurfaceHandle(SDL_CreateRGBSurfaceWithFormatFrom(
      const_cast<uint32_t*>(picture.pixels.data()), picture.width, picture.height, 32,
      picture.width * 4, SDL_PIXELFORMAT_ARGB8888));
}

bool Written(bool saved, const std::filesystem::path& file) {
  if (!saved) spdlog::warn("picture {} not written: {}", file.string(), IMG_GetError());
  return saved;
}

}  // namespace

bool WriteJpeg(const Bitmap& picture, const std::filesystem::path& file) {
  constexpr int kQuality = 90;
  SurfaceHandle surface = SurfaceOver(picture);
  return Written(surface && IMG_SaveJPG(surface.get(), file.c_str(), kQuality) == 0, file);
}

bool WritePng(const Bitmap& picture, const std::filesystem::path& file) {
  SurfaceHandle surface = SurfaceOver(picture);
  return Written(surface && IMG_SavePNG(surface.get(), file.c_str()) == 0, file);
}

}  // namespace engine
