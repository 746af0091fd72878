// Walks every registered picture and sound, and the paths no factory may serve.
#include <fmt/format.h>
#include <gtest/gtest.h>

#include <algorithm>
#include <set>
#include <string>
#include <vector>

#include "art/ArtRegistry.h"
#include "art/AvatarCatalog.h"
#include "art/BadgeCatalog.h"
#include "art/BoardCatalog.h"
#include "art/DiceCatalog.h"
#include "art/OpponentPictures.h"
#include "art/PawnCatalog.h"
#include "art/PixelColours.h"
#include "art/ThemeCatalog.h"
#include "art/UiPictures.h"
#include "art/VectorPicture.h"
#include "engine/Resources.h"

namespace art {
namespace {

using engine::Resources;

// Builds the expected paths from the catalogue counts rather than from the registry, so a picture
// that was never registered shows up as missing instead of dropping out of the comparison.
std::vector<std::string> ArtPicturePaths() {
  std::vector<std::string> paths;
  // Four colours for each pawn set, seven faces for each die skin (0 to 6), and the 16 single
  // paths listed at the end. This only reserves room, so a wrong sum would cost a reallocation,
  // not a wrong result.
  paths.reserve(kThemeCount + kBoardCount + kBadgeCount + kOpponentPictureCount + kAvatarCount +
                kPawnSetCount * 4 + kDiceSkinCount * 7 + 16);
  const std::pair<const char*, int> families[] = {{"shop/Themes/Selected/", kThemeCount},
                                                  {"shop/Boards/Boards/", kBoardCount},
                                                  {"shop/Badges/", kBadgeCount},
                                                  {"Profile_images/", kOpponentPictureCount},
                                                  {"Avatars/", kAvatarCount}};
  for (const auto& [prefix, count] : families) {
    for (int item = 0; item < count; ++item) paths.push_back(fmt::format("{}{}", prefix, item));
  }
  for (int set = 0; set < kPawnSetCount; ++set) {
    for (const char* colour : {"red", "green", "blue", "yellow"})
      paths.push_back(fmt::format("pawns/{}/{}", set, colour));
  }
  // Dice skins are numbered from 1, unlike the pawn sets and the other families, which start at 0.
  // Face 0 is the resting face and is a picture like the other six.
  for (int skin = 1; skin <= kDiceSkinCount; ++skin) {
    for (int face = 0; face <= 6; ++face) paths.push_back(fmt::format("dice/{}/{}", skin, face));
  }
  for (const char* path :
       {"ui/panel", "ui/button", "ui/circle", "ui/ring", "ui/white", "ui/bar", "ui/logo",
        "Profile_images/user", "match/highlight", "match/capture", "match/turn", "match/seatpanel",
        "match/arrow", "match/bot/1", "match/bot/2", "match/bot/3"}) {
    paths.emplace_back(path);
  }
  return paths;
}

const std::vector<std::string> kArtSoundPaths = {"sounds/dice",   "sounds/step", "sounds/capture",
                                                 "sounds/arrive", "sounds/win",  "sounds/click",
                                                 "sounds/coins",  "sounds/turn"};

class ArtRegistryTest : public testing::Test {
 protected:
  // The registry is reached through static calls and outlives a single test, so this runs again
  // for each test in the same process and relies on repeated registration being harmless.
  void SetUp() override { RegisterArt(); }
};

TEST_F(ArtRegistryTest, ListsEveryPathOnceEvenWhenRegisteredTwice) {
  // SetUp has already registered the art, so this is at least the second time. A count of 1 below
  // therefore rules out both a missing path and a doubled one.
  RegisterArt();
  const auto pictures = Resources::PicturePaths();
  for (const auto& path : ArtPicturePaths())
    EXPECT_EQ(std::count(pictures.begin(), pictures.end(), path), 1) << path;
  const auto sounds = Resources::SoundPaths();
  for (const auto& path : kArtSoundPaths)
    EXPECT_EQ(std::count(sounds.begin(), sounds.end(), path), 1) << path;
}

TEST_F(ArtRegistryTest, EveryRegisteredPictureRasterisesAtTheRequestedSizeAndShowsSomething) {
  // The walk covers whatever the registry holds, which may be more than this art. The list is kept
  // to limit the check for more than one colour to the paths it names.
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
      // Alpha is the top byte of a pixel, so a single pixel that isn't fully transparent is enough
      // to pass.
      EXPECT_TRUE(std::any_of(bitmap.pixels.begin(), bitmap.pixels.end(),
                              [](uint32_t p) { return p >> 24 != 0; }))
          << path << " is blank at " << width << "x" << height;
      // Gathers the distinct pixel values. Transparent pixels count as a value too, so a
      // one-coloured shape on a clear background has at least two and passes, while a completely
      // filled rectangle has one and fails.
      const std::set<uint32_t> colours(bitmap.pixels.begin(), bitmap.pixels.end());
      if (path == "ui/white") {
        // This picture is the exception to the rule below: it has to be solid opaque white to
        // every edge, with no smoothed or transparent pixel at either size.
        EXPECT_EQ(colours, std::set<uint32_t>{0xFFFFFFFF});
      } else if (std::find(artPaths.begin(), artPaths.end(), path) != artPaths.end()) {
        EXPECT_GT(colours.size(), 1u)
            << path << " is one flat colour at " << width << "x" << height;
      }
    }
  }
}

TEST_F(ArtRegistryTest, PathsNoPictureExistsForGiveNothing) {
  // Only the plain decimal form of a number in range names a picture. "01", "1.0" and " 3" must
  // not become second names for an existing theme, and 999999999999 is too large for a 32-bit int,
  // so it must be refused rather than wrapped into range.
  for (const char* number : {"12", "-1", "abc", "", "01", "999999999999", "1.0", "3/", " 3"}) {
    EXPECT_EQ(Resources::LoadSprite(fmt::format("shop/Themes/Selected/{}", number)), nullptr)
        << '"' << number << '"';
  }
  // Many entries sit just past a limit: badge 25 loads in another test while 26 must not, and die
  // skins 0 and 17 lie on either side of 1 to 16. The rest try missing parts, extra slashes, wrong
  // case and unknown names.
  const std::pair<const char*, std::vector<const char*>> families[] = {
      {"ui/", {"panel2", "panel/", "logo/0"}},
      {"", {"Profile_images/user7", "shop/Themes/Selected", "shop/Badges", "Avatars"}},
      {"shop/Badges/", {"26", "-1", "x", "", "01", "0/"}},
      {"Profile_images/", {"240", "-1", "x", "", "01", "user/", "0/"}},
      {"Avatars/", {"24", "-1", "x", "", "01", "0/"}},
      {"shop/Boards/Boards/", {"12", "-1", "01", ""}},
      {"pawns/", {"21/red", "0/purple", "0/Red", "0", "0/", "/red", "0/red/", "x/red"}},
      {"dice/", {"0/1", "17/1", "1/7", "x/1", "1/x", "1", "1/", "01/1", "1/1/1", "1/-1"}},
      {"match/", {"highlight/", "turn2", "bot/0", "bot/4", "bot/"}},
  };
  for (const auto& [prefix, rests] : families) {
    for (const char* rest : rests) {
      const std::string path = fmt::format("{}{}", prefix, rest);
      EXPECT_EQ(Resources::LoadSprite(path), nullptr) << path;
    }
  }
  for (const char* path : {"sounds/dice2", "sounds/", "sounds/win/"})
    EXPECT_EQ(Resources::LoadClip(path), nullptr) << path;
}

TEST_F(ArtRegistryTest, EachThemeLoadsUnderItsOwnNumberAtCanvasSize) {
  // The first and last numbers are the ones that an off-by-one in the range or the lookup would
  // break.
  for (int theme : {0, kThemeCount - 1}) {
    const std::string path = fmt::format("shop/Themes/Selected/{}", theme);
    const engine::SpritePtr sprite = Resources::LoadSprite(path);
    ASSERT_NE(sprite, nullptr) << path;
    EXPECT_EQ(sprite->Name(), path);
    EXPECT_EQ(sprite->Size(), (engine::Vec2{1080, 1920}));
  }
  // 27 x 48 is the 1080 x 1920 canvas divided by 40, so the aspect is kept while the comparison
  // stays cheap.
  EXPECT_NE(Resources::LoadSprite("shop/Themes/Selected/0")->Rasterize(27, 48).pixels,
            Resources::LoadSprite("shop/Themes/Selected/1")->Rasterize(27, 48).pixels);
}

TEST_F(ArtRegistryTest, PicturesLoadUnderTheirPathsAtTheirNaturalSizes) {
  // Numbered families are tried at or near both ends of their range, such as portraits 0 and 239.
  // Changing a natural size or a catalogue count means changing this table as well.
  const std::pair<const char*, engine::Vec2> cases[] = {
      {"shop/Badges/0", {128, 128}},
      {"shop/Badges/25", {128, 128}},
      {"Profile_images/user", {256, 256}},
      {"Profile_images/0", {256, 256}},
      {"Profile_images/239", {256, 256}},
      {"Avatars/0", {256, 256}},
      {"Avatars/23", {256, 256}},
      {"shop/Boards/Boards/0", {1080, 1080}},
      {"shop/Boards/Boards/11", {1080, 1080}},
      {"pawns/0/yellow", {100, 140}},
      {"pawns/20/blue", {100, 140}},
      {"pawns/13/green", {100, 140}},
      {"dice/1/0", {120, 120}},
      {"dice/1/1", {120, 120}},
      {"dice/16/6", {120, 120}},
      {"match/highlight", {160, 160}},
      {"match/capture", {160, 160}},
      {"match/turn", {200, 200}},
      {"match/seatpanel", {420, 150}},
      {"match/arrow", {100, 120}},
      {"match/bot/1", {256, 256}},
      {"match/bot/3", {256, 256}},
  };
  for (const auto& [path, size] : cases) {
    const engine::SpritePtr sprite = Resources::LoadSprite(path);
    ASSERT_NE(sprite, nullptr) << path;
    // The sprite has to carry the full path it was loaded by, not just its number or its family.
    EXPECT_EQ(sprite->Name(), path);
    EXPECT_EQ(sprite->Size(), size) << path;
  }
}

TEST_F(ArtRegistryTest, EachPathDrawsItsOwnItem) {
  // Both pictures of a pair are drawn at the same size, so their pixel lists have equal length and
  // a difference can only come from the drawing. The result is dereferenced at once, so only paths
  // that load belong in the pairs.
  const auto raster = [](const std::string& path) {
    return Resources::LoadSprite(path)->Rasterize(40, 40).pixels;
  };
  // Each pair changes one part of the path, such as only the set or only the colour of a pawn, so
  // a factory that ignores that part returns equal pixels and fails.
  for (const auto& [a, b] : {std::pair{"shop/Boards/Boards/0", "shop/Boards/Boards/1"},
                             {"pawns/0/red", "pawns/1/red"},
                             {"pawns/0/red", "pawns/0/blue"},
                             {"dice/1/1", "dice/2/1"},
                             {"dice/1/1", "dice/1/2"},
                             {"dice/1/0", "dice/1/6"},
                             {"match/bot/1", "match/bot/2"},
                             {"shop/Badges/0", "shop/Badges/1"},
                             {"Profile_images/0", "Profile_images/1"},
                             {"Avatars/0", "Avatars/1"}}) {
    EXPECT_NE(raster(a), raster(b)) << a << " and " << b;
  }
}

TEST_F(ArtRegistryTest, ThePlayersOwnPictureIsServedBesideTheOpponentsPictures) {
  const engine::Bitmap served = Resources::LoadSprite("Profile_images/user")->Rasterize(64, 64);
  // Draws the picture directly and expects identical pixels, which proves that "user" reaches its
  // own drawing function although it shares a prefix with the numbered portraits.
  EXPECT_EQ(served.pixels, VectorPicture({256, 256}, DrawUserPicture).Render(64, 64).pixels);
  EXPECT_GT(
      pixels::MeanDistance(served, Resources::LoadSprite("Profile_images/0")->Rasterize(64, 64)),
      20);
}

TEST_F(ArtRegistryTest, PlayerPicturesAreWhiteRimmedDiscsThatStayRoundWhenStretched) {
  // A few opponents' pictures stand for their large family, while the avatars are added in full.
  std::vector<std::string> paths = {"Profile_images/user", "Profile_images/0", "Profile_images/1",
                                    "Profile_images/239", "match/bot/1"};
  for (int avatar = 0; avatar < kAvatarCount; ++avatar)
    paths.push_back(fmt::format("Avatars/{}", avatar));
  for (const auto& path : paths) {
    const engine::SpritePtr sprite = Resources::LoadSprite(path);
    ASSERT_NE(sprite, nullptr) << path;
    const engine::Bitmap square = sprite->Rasterize(128, 128);
    // A disc that fills the 128-pixel square has a radius of 64, and these points lie about 88
    // from the centre, so they must be fully clear.
    for (const auto& [x, y] : {std::pair{2, 2}, {125, 2}, {2, 125}, {125, 125}})
      EXPECT_EQ(square.At(x, y) >> 24, 0u) << path << " at " << x << "," << y;
    EXPECT_TRUE(pixels::Opaque(square.At(64, 64))) << path;
    // These points lie one or two pixels inside the middle of each side, where the disc's edge
    // comes closest to the border.
    for (const auto& [x, y] : {std::pair{64, 1}, {1, 64}, {126, 64}, {64, 126}}) {
      const uint32_t rim = square.At(x, y);
      const engine::Color seen = pixels::OverWhite(rim);
      // Edge smoothing may leave a rim pixel partly transparent, so alpha over half is enough.
      // Testing the smallest channel rejects a tinted rim, since white needs all three to be high.
      EXPECT_TRUE(rim >> 24 > 128 && std::min({seen.r, seen.g, seen.b}) > 235)
          << path << " has no white rim at " << x << "," << y;
    }
    // In a 256 x 128 area a round disc is at most 128 wide and spans x from 64 to 192, which
    // leaves x = 30 clear. A stretched one would reach both sides and cover that point.
    EXPECT_EQ(sprite->Rasterize(256, 128).At(30, 64) >> 24, 0u) << path << " is stretched";
  }
}

TEST_F(ArtRegistryTest, EverySoundLoadsUnderItsPath) {
  for (const auto& path : kArtSoundPaths) {
    const engine::AudioClipPtr clip = Resources::LoadClip(path);
    ASSERT_NE(clip, nullptr) << path;
    // The clip's name must be the whole path, so a factory that hands out the wrong sound under a
    // valid path is noticed.
    EXPECT_EQ(clip->name, path);
  }
}

}  // namespace
}  // namespace art
