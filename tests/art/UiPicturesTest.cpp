// Generic UI pictures: neutral for tinting, shadows inside their bounds, round shapes stay round.
#include <gtest/gtest.h>

#include <algorithm>

#include "art/UiPictures.h"
#include "art/VectorPicture.h"

namespace art {
namespace {

using Draw = void (*)(cairo_t*, double, double);

// Each call builds its own picture. The natural size fixes the units the draw function works in,
// while width and height only choose how many pixels it is rasterised to.
engine::Bitmap Render(Draw draw, engine::Vec2 natural, int width, int height) {
  return VectorPicture(natural, draw).Render(width, height);
}

TEST(UiPicturesTest, TintablePicturesAreNeutralSoATintKeepsItsHue) {
  const std::pair<const char*, Draw> pictures[] = {{"panel", DrawPanel},   {"button", DrawButton},
                                                   {"circle", DrawCircle}, {"ring", DrawRing},
                                                   {"white", DrawWhite},   {"bar", DrawBar}};
  for (const auto& [name, draw] : pictures) {
    const engine::Bitmap bitmap = Render(draw, {200, 100}, 200, 100);
    // Neutral means red, green and blue are equal in each pixel. Alpha is left out of the
    // comparison, so soft shadows and smoothed edges may be translucent as long as they are grey.
    const bool neutral = std::all_of(bitmap.pixels.begin(), bitmap.pixels.end(), [](uint32_t p) {
      return (p >> 16 & 0xFF) == (p >> 8 & 0xFF) && (p >> 8 & 0xFF) == (p & 0xFF);
    });
    EXPECT_TRUE(neutral) << name;
  }
}

TEST(UiPicturesTest, PanelShadowStaysInsideThePictureAtAnyAspect) {
  // One size has the natural 3:2 shape, one is much wider and one is taller than wide, so a margin
  // that holds at a single aspect is not enough.
  for (auto [width, height] : {std::pair{600, 400}, std::pair{1200, 300}, std::pair{150, 400}}) {
    const engine::Bitmap bitmap = Render(DrawPanel, {600, 400}, width, height);
    // Collects the strongest alpha on the outermost pixels of all four sides. A faint tail of up
    // to 7 out of 255 is accepted.
    uint32_t edgeAlpha = 0;
    for (int x = 0; x < width; ++x)
      edgeAlpha = std::max({edgeAlpha, bitmap.At(x, 0) >> 24, bitmap.At(x, height - 1) >> 24});
    for (int y = 0; y < height; ++y)
      edgeAlpha = std::max({edgeAlpha, bitmap.At(0, y) >> 24, bitmap.At(width - 1, y) >> 24});
    EXPECT_LT(edgeAlpha, 8u) << width << "x" << height << ": the shadow is cut off";
    EXPECT_EQ(bitmap.At(width / 2, height / 2), 0xFFFFFFFFu) << "the face is white";
  }
}

TEST(UiPicturesTest, RingIsHollowAndUserPictureStaysRoundWhenStretched) {
  // The scale is one half, so row 4 lies 8 units below the top edge and must already be inside the
  // band.
  const engine::Bitmap ring = Render(DrawRing, {256, 256}, 128, 128);
  EXPECT_EQ(ring.At(64, 64) >> 24, 0u);
  EXPECT_EQ(ring.At(64, 4) >> 24, 0xFFu);

  // At this size a round disc is at most 128 pixels across, from x 64 to 192, so x 20 must be
  // clear.
  const engine::Bitmap user = Render(DrawUserPicture, {256, 256}, 256, 128);
  EXPECT_EQ(user.At(20, 64) >> 24, 0u) << "the disc is centred, not stretched to the sides";
  EXPECT_EQ(user.At(128, 64) >> 24, 0xFFu);
}

}  // namespace
}  // namespace art
