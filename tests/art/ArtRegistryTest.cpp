// Walks every registered picture and sound, and the paths no factory may serve.
#include <fmt/format.h>
#include <gtest/gtest.h>

#include <algorithm>
#include <set>
#include <string>
#include <vector>

#include "art/ArtRegistry.h"
#include "art/ThemeCatalog.h"
#include "engine/Resources.h"

namespace art {
namespace {

using engine::Resources;

std::vector<std::string> ArtPicturePaths() {
  std::vector<std::string> paths;
  paths.reserve(kThemeCount + 8);
  for (int theme = 0; theme < kThemeCount; ++theme)
    paths.push_back(fmt::format("shop/Themes/Selected/{}", theme));
  for (const char* path : {"ui/panel", "ui/button", "ui/circle", "ui/ring", "ui/white", "ui/bar",
                           "ui/logo", "Profile_images/user"}) {
    paths.emplace_back(path);
  }
  return paths;
}

const std::vector<std::string> kArtSoundPaths = {"sounds/dice",   "sounds/step", "sounds/capture",
                                                 "sounds/arrive", "sounds/win",  "sounds/click",
                                                 "sounds/coins"};

class ArtRegistryTest : public testing::Test {
 protected:
  void SetUp() override { RegisterArt(); }
};

TEST_F(ArtRegistryTest, ListsEveryPathOnceEvenWhenRegisteredTwice) {
  RegisterArt();
  const auto pictures = Resources::PicturePaths();
  for (const auto& path : ArtPicturePaths())
    EXPECT_EQ(std::count(pictures.begin(), pictures.end(), path), 1) << path;
  const auto sounds = Resources::SoundPaths();
  for (const auto& path : kArtSoundPaths)
    EXPECT_EQ(std::count(sounds.begin(), sounds.end(), path), 1) << path;
}

TEST_F(ArtRegistryTest, EveryRegisteredPictureRasterisesAtTheRequestedSizeAndShowsSomething) {
  const auto artPaths = ArtPicturePaths();
  for (const auto& path : Resources::PicturePaths()) {
    const engine::SpritePtr sprite = Resources::LoadSprite(path);
    ASSERT_NE(sprite, nullptr) << path;
    EXPECT_GT(sprite->Size().x, 0) << path;
    EXPECT_GT(sprite->Size().y, 0) << path;
    // One size near the natural aspect, one far from it.
    for (auto [width, height] : {std::pair{64, 64}, std::pair{300, 90}}) {
      const engine::Bitmap bitmap = sprite->Rasterize(width, height);
      ASSERT_EQ(bitmap.width, width) << path;
      ASSERT_EQ(bitmap.height, height) << path;
      ASSERT_EQ(bitmap.pixels.size(), static_cast<size_t>(width) * height) << path;
      EXPECT_TRUE(std::any_of(bitmap.pixels.begin(), bitmap.pixels.end(),
                              [](uint32_t p) { return p >> 24 != 0; }))
          << path << " is blank at " << width << "x" << height;
      const std::set<uint32_t> colours(bitmap.pixels.begin(), bitmap.pixels.end());
      if (path == "ui/white") {
        EXPECT_EQ(colours, std::set<uint32_t>{0xFFFFFFFF});
      } else if (std::find(artPaths.begin(), artPaths.end(), path) != artPaths.end()) {
        EXPECT_GT(colours.size(), 1u)
            << path << " is one flat colour at " << width << "x" << height;
      }
    }
  }
}

TEST_F(ArtRegistryTest, PathsNoPictureExistsForGiveNothing) {
  for (const char* number : {"12", "-1", "abc", "", "01", "999999999999", "1.0", "3/", " 3"}) {
    EXPECT_EQ(Resources::LoadSprite(fmt::format("shop/Themes/Selected/{}", number)), nullptr)
        << '"' << number << '"';
  }
  for (const char* path :
       {"ui/panel2", "ui/panel/", "ui/logo/0", "Profile_images/user7", "shop/Themes/Selected"}) {
    EXPECT_EQ(Resources::LoadSprite(path), nullptr) << path;
  }
  for (const char* path : {"sounds/dice2", "sounds/", "sounds/win/"})
    EXPECT_EQ(Resources::LoadClip(path), nullptr) << path;
}

TEST_F(ArtRegistryTest, EachThemeLoadsUnderItsOwnNumberAtCanvasSize) {
  for (int theme : {0, kThemeCount - 1}) {
    const std::string path = fmt::format("shop/Themes/Selected/{}", theme);
    const engine::SpritePtr sprite = Resources::LoadSprite(path);
    ASSERT_NE(sprite, nullptr) << path;
    EXPECT_EQ(sprite->Name(), path);
    EXPECT_EQ(sprite->Size(), (engine::Vec2{1080, 1920}));
  }
  EXPECT_NE(Resources::LoadSprite("shop/Themes/Selected/0")->Rasterize(27, 48).pixels,
            Resources::LoadSprite("shop/Themes/Selected/1")->Rasterize(27, 48).pixels);
}

TEST_F(ArtRegistryTest, EverySoundLoadsUnderItsPath) {
  for (const auto& path : kArtSoundPaths) {
    const engine::AudioClipPtr clip = Resources::LoadClip(path);
    ASSERT_NE(clip, nullptr) << path;
    EXPECT_EQ(clip->name, path);
  }
}

}  // namespace
}  // namespace art
