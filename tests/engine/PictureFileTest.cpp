// Reading picture files: decodable pictures come through; oversized, non-regular, overlong and
// undecodable files give no picture and one log line, without waiting or decoding.
#include <SDL.h>
#include <SDL_image.h>
#include <gtest/gtest.h>
#include <sys/stat.h>

#include "engine/PictureFile.h"
#include "support/Files.h"
#include "support/LogCapture.h"
#include "support/TempDir.h"

namespace engine {
namespace {

class PictureFileTest : public ::testing::Test {
 protected:
  // Writes PNG data whatever extension the name has, which lets a test give a picture a misleading
  // name.
  std::filesystem::path SavePng(const std::string& name, int width, int height) {
    SDL_Surface* surface =
        SDL_CreateRGBSurfaceWithFormat(0, width, height, 32, SDL_PIXELFORMAT_ARGB8888);
    // A null rectangle fills the whole surface. In ARGB order the value is opaque, with red 0x33,
    // green 0x66 and blue 0x99.
    SDL_FillRect(surface, nullptr, 0xFF336699);
    const std::filesystem::path file = dir / name;
    EXPECT_EQ(IMG_SavePNG(surface, file.c_str()), 0);
    SDL_FreeSurface(surface);
    return file;
  }

  // The picture is refused and the log says so in one line that names the file.
  void ExpectRefused(const std::filesystem::path& file) {
    // The capture has to exist before the read, or the warning would be missed.
    testsupport::LogCapture log;
    EXPECT_FALSE(ReadPicture(file).has_value()) << file;
    const auto warnings = log.Lines("warning");
    ASSERT_EQ(warnings.size(), 1u) << file;
    EXPECT_NE(warnings[0].find(file.string()), std::string::npos) << warnings[0];
  }

  testsupport::TempDir dir;
};

TEST_F(PictureFileTest, ReadsAPictureUpToTheBoundWhateverItsName) {
  // PNG content under a .jpg name, with the width exactly at the bound. The pixel checked below,
  // (4095, 1), is the last one of the last row.
  const auto picture = ReadPicture(SavePng("Profilepic.jpg", 4096, 2));
  ASSERT_TRUE(picture.has_value());
  EXPECT_EQ(picture->width, 4096);
  EXPECT_EQ(picture->height, 2);
  EXPECT_EQ(picture->At(4095, 1), 0xFF336699u);
}

TEST_F(PictureFileTest, RefusesAPictureWiderOrTallerThanTheBound) {
  ExpectRefused(SavePng("wide.png", 4097, 1));
  ExpectRefused(SavePng("tall.png", 1, 4097));
}

TEST_F(PictureFileTest, RefusesAFileLargerThanTheCapEvenWithAGoodHeader) {
  const std::filesystem::path file = SavePng("padded.png", 8, 8);
  // Growing the file leaves its header and pixels intact, so the size, one byte over the cap, is
  // the only ground for refusal.
  std::filesystem::resize_file(file, kMaxPictureFileBytes + 1);
  ExpectRefused(file);
}

TEST_F(PictureFileTest, RefusesAFifoAndAFolderWithoutWaiting) {
  const std::filesystem::path fifo = dir / "Profilepic.jpg";
  // A plain blocking open for reading would hang here, since nothing ever opens the other end of
  // the pipe.
  ASSERT_EQ(mkfifo(fifo.c_str(), 0600), 0);
  ExpectRefused(fifo);
  std::filesystem::create_directory(dir / "folder.png");
  ExpectRefused(dir / "folder.png");
}

TEST_F(PictureFileTest, RefusesMissingForeignAndUndecodableFiles) {
  ExpectRefused(dir / "missing.png");
  testsupport::WriteFile(dir / "text.jpg", "not a picture at all");
  ExpectRefused(dir / "text.jpg");
  const std::filesystem::path cut = SavePng("cut.png", 64, 64);
  // A PNG signature and header chunk take 8 + 25 = 33 bytes. Forty bytes therefore still announce
  // a valid 64 by 64 size, and the failure comes only when the pixels are decoded.
  std::filesystem::resize_file(cut, 40);
  ExpectRefused(cut);
}

}  // namespace
}  // namespace engine
