// Rank badges: transparent round the emblem, outlined in ink, filling their square, each its own.
#include <gtest/gtest.h>

#include <algorithm>

#include "art/BadgeCatalog.h"
#include "art/BadgePictures.h"
#include "art/PixelColours.h"
#include "art/VectorPicture.h"

namespace art {
namespace {

constexpr int kSide = 128;

// The drawing keeps its natural square of kSide; the width and height only set the bitmap it is
// rendered into, which lets a test ask for a smaller or a wider one.
engine::Bitmap Badge(int badge, int width = kSide, int height = kSide) {
  return VectorPicture({kSide, kSide},
                       [badge](cairo_t* cr, double w, double h) { DrawBadge(cr, badge, w, h); })
      .Render(width, height);
}

uint32_t Alpha(uint32_t pixel) { return pixel >> 24; }

// The weights add up to 1, so the result stays on the scale of the channels, with green counting
// most and blue least.
double Luminance(uint32_t pixel) {
  const engine::Color c = pixels::ColourOf(pixel);
  return 0.3 * c.r + 0.59 * c.g + 0.11 * c.b;
}

TEST(BadgePicturesTest, EveryBadgeIsTransparentAtTheCornersAndFillsItsSquare) {
  for (int badge = 0; badge < kBadgeCount; ++badge) {
    const engine::Bitmap bitmap = Badge(badge);
    for (const auto& [x, y] :
         {std::pair{0, 0}, {kSide - 1, 0}, {0, kSide - 1}, {kSide - 1, kSide - 1}})
      EXPECT_EQ(Alpha(bitmap.At(x, y)), 0u) << "badge " << badge << " at " << x << "," << y;
    // The bounds start inside out, so the first solid pixel sets all four. A blank badge leaves
    // both extents at -129 and fails the size check.
    int left = kSide, right = -1, top = kSide, bottom = -1;
    for (int y = 0; y < kSide; ++y) {
      for (int x = 0; x < kSide; ++x) {
        // Pixels less than half opaque are skipped, so faint smoothing doesn't widen the bounds.
        if (Alpha(bitmap.At(x, y)) < 128) continue;
        left = std::min(left, x), right = std::max(right, x);
        top = std::min(top, y), bottom = std::max(bottom, y);
      }
    }
    // As large as fits inside the margin on its longer side, and centred.
    EXPECT_GT(std::max(right - left, bottom - top), kSide * 0.88) << "badge " << badge;
    // A centred shape has bounds that add up to 127, for instance 6 and 121. The sum moves twice
    // as far as the centre, so a tolerance of 4 allows a shift of 2 pixels.
    EXPECT_NEAR(left + right, kSide - 1, 4) << "badge " << badge;
    EXPECT_NEAR(top + bottom, kSide - 1, 4) << "badge " << badge;
  }
}

TEST(BadgePicturesTest, TheEmblemsEdgeIsDarkSoItReadsOnAnyBackground) {
  // Walking in from each side along the middle lines, the first solid pixel is the ink outline.
  struct Walk {
    int x, y, dx, dy;
  };
  const Walk walks[] = {{0, kSide / 2, 1, 0},
                        {kSide - 1, kSide / 2, -1, 0},
                        {kSide / 2, 0, 0, 1},
                        {kSide / 2, kSide - 1, 0, -1}};
  for (int badge = 0; badge < kBadgeCount; ++badge) {
    const engine::Bitmap bitmap = Badge(badge);
    for (const Walk& walk : walks) {
      int x = walk.x, y = walk.y;
      // The bounds are tested before the pixel is read, since a walk that meets nothing solid runs
      // off the bitmap. Smoothed pixels below 250 are passed over because their colour isn't
      // purely the outline's.
      while (x >= 0 && x < kSide && y >= 0 && y < kSide && Alpha(bitmap.At(x, y)) < 250)
        x += walk.dx, y += walk.dy;
      // Stops the test if the walk left the bitmap, as the next check reads the pixel where it
      // ended.
      ASSERT_TRUE(x >= 0 && x < kSide && y >= 0 && y < kSide) << "badge " << badge;
      EXPECT_LT(Luminance(bitmap.At(x, y)), 90) << "badge " << badge << " at " << x << "," << y;
    }
  }
}

TEST(BadgePicturesTest, EachBadgeLooksClearlyDifferentFromTheNextRank) {
  // Stops one short of the end, because the last badge has no next rank to be compared with.
  for (int badge = 0; badge + 1 < kBadgeCount; ++badge) {
    EXPECT_GT(pixels::MeanDistance(Badge(badge, 64, 64), Badge(badge + 1, 64, 64)), 30)
        << "badges " << badge << " and " << badge + 1;
  }
}

TEST(BadgePicturesTest, KeepsItsShapeInAWideArea) {
  const engine::Bitmap wide = Badge(0, 256, 128);
  // The unstretched emblem is at most 128 wide and centred on x = 128, so it can't start before x
  // = 64 and x = 40 stays clear.
  EXPECT_EQ(Alpha(wide.At(40, 64)), 0u) << "the emblem is centred, not stretched";
  EXPECT_EQ(Alpha(wide.At(128, 64)), 0xFFu);
}

}  // namespace
}  // namespace art
