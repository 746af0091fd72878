// The contact sheet lays every picture on it and writes a readable PNG.
#include <cairo.h>
#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <string>
#include <vector>

#include "art/ArtRegistry.h"
#include "art/ArtSheet.h"
#include "art/Cairo.h"
#include "art/OpponentPictures.h"
#include "engine/Resources.h"

namespace art {
namespace {

// Opaque, with red and blue full and no green. The tests compare the whole 32-bit value, so any
// blending or smoothing would make a pixel stop counting.
constexpr uint32_t kMagenta = 0xFFFF00FF;

// A picture no art draws, so finding its colour on the sheet proves pictures are really laid on it.
// Registered once per process, since registering lists its path again.
void RegisterMarker() {
  // The initialiser of a static local runs only on the first call, so later calls do nothing. The
  // variable exists for that effect alone, hence the attribute against an unused warning.
  [[maybe_unused]] static const bool registered = [] {
    engine::Resources::RegisterPictures("art-sheet-test/marker",
                                        [](std::string_view) {
                                          // The natural size of 40 x 20 gives the 2:1 aspect,
                                          // while the draw function fills whatever size it is
                                          // asked for, so the marker's area on the sheet is
                                          // exactly the area it was given.
                                          return std::make_shared<engine::Sprite>(
                                              "marker", engine::Vec2{40, 20}, [](int w, int h) {
                                                return engine::Bitmap(w, h, kMagenta);
                                              });
                                        },
                                        {"art-sheet-test/marker"});
    return true;
  }();
}

TEST(ArtSheetTest, LaysEveryPictureOnTheSheet) {
  RegisterArt();
  RegisterMarker();
  const engine::Bitmap sheet = DrawArtSheet(96);
  ASSERT_FALSE(sheet.Empty());
  const auto magenta = std::count(sheet.pixels.begin(), sheet.pixels.end(), kMagenta);
  // The marker's natural 2:1 aspect fitted into a 96 px cell: 96 x 48 pixels.
  EXPECT_EQ(magenta, 96 * 48);
  // A clear pixel left between or behind the pictures would fail this, so the sheet needs a solid
  // background of its own.
  EXPECT_TRUE(std::all_of(sheet.pixels.begin(), sheet.pixels.end(), [](uint32_t p) {
    return p >> 24 == 0xFF;
  })) << "the sheet is opaque";
}

TEST(ArtSheetTest, ShowsEveryFamilyButOnlyASampleOfTheOpponentsPictures) {
  RegisterArt();
  const std::vector<std::string> paths = SheetPaths();
  const auto shown = [&](const std::string& path) {
    return std::find(paths.begin(), paths.end(), path) != paths.end();
  };
  for (const char* path :
       {"Profile_images/0", "Profile_images/23", "Profile_images/user", "shop/Badges/0",
        "shop/Badges/25", "Avatars/0", "Avatars/23", "match/bot/3", "dice/16/6"}) {
    EXPECT_TRUE(shown(path)) << path;
  }
  // 23 is the last portrait in the sample, so 24 is the first one left out and 239 the last.
  EXPECT_FALSE(shown("Profile_images/24"));
  EXPECT_FALSE(shown("Profile_images/239"));
  const auto portraits = std::count_if(paths.begin(), paths.end(), [](const std::string& path) {
    return path.starts_with("Profile_images/");
  });
  // The extra one is "Profile_images/user", which shares the prefix but isn't part of the sample.
  EXPECT_EQ(portraits, kSheetOpponentPictures + 1) << "the sample and the player's own picture";
  // Takes the whole opponents' family out of the registered total and puts the sample back. Using
  // the live total keeps the sum right whether or not the marker has been registered earlier in
  // this process.
  EXPECT_EQ(paths.size(), engine::Resources::PicturePaths().size() - kOpponentPictureCount +
                              kSheetOpponentPictures);
}

TEST(ArtSheetTest, TooSmallACellGivesNoSheet) {
  // Zero and negative cell sizes return an empty bitmap, which callers can test for, rather than
  // failing while drawing.
  EXPECT_TRUE(DrawArtSheet(0).Empty());
  EXPECT_TRUE(DrawArtSheet(-5).Empty());
}

TEST(ArtSheetTest, WritesAPngThatReadsBack) {
  RegisterArt();
  const std::filesystem::path file =
      std::filesystem::path(testing::TempDir()) / "pawnvale-art-sheet.png";
  ASSERT_TRUE(WriteArtSheet(file, 160));
  // Cairo reports a file it can't read through the surface's status and not through a null
  // pointer, so the status is checked before the size is read.
  const SurfacePtr png{cairo_image_surface_create_from_png(file.c_str())};
  ASSERT_EQ(cairo_surface_status(png.get()), CAIRO_STATUS_SUCCESS);
  const engine::Bitmap sheet = DrawArtSheet(160);
  EXPECT_EQ(cairo_image_surface_get_width(png.get()), sheet.width);
  EXPECT_EQ(cairo_image_surface_get_height(png.get()), sheet.height);
  // A folder that doesn't exist makes the write return false, so the caller learns of the failure
  // from the result.
  EXPECT_FALSE(WriteArtSheet("/nonexistent-folder/sheet.png", 160));
}

}  // namespace
}  // namespace art
