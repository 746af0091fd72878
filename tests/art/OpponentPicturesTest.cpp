// Opponents' pictures: every number its own person, and neighbours clearly apart.
#include <gtest/gtest.h>

#include <vector>

#include "art/OpponentPictures.h"
#include "art/PixelColours.h"
#include "art/VectorPicture.h"

namespace art {
namespace {

// Compares opponents on two levels: the features that PortraitLookOf picks for a number, and the
// picture that DrawOpponentPicture makes of it. The features are compared for every pair of
// numbers, the rendered pictures only for neighbours and a few chosen pairs. Portraits are drawn
// on a canvas of 256 units but rendered at 32 pixels, so a difference has to survive at a small
// size to count.
engine::Bitmap Portrait(int number) {
  return VectorPicture({256, 256}, [number](cairo_t* cr, double w,
                                            double h) { DrawOpponentPicture(cr, number, w, h); })
      .Render(32, 32);
}

// Adds up five comparisons, giving 0 to 5. Eyes, mouth and shirt are left out, so two looks that
// differ only in those are 0 apart.
int MainFeaturesApart(const PortraitLook& a, const PortraitLook& b) {
  return (a.background != b.background) + (a.hair != b.hair) + (a.accessory != b.accessory) +
         (a.hairColour != b.hairColour) + (a.skin != b.skin);
}

TEST(OpponentPicturesTest, AnyTwoNumbersDifferInAtLeastThreeMainFeatures) {
  std::vector<PortraitLook> looks;
  looks.reserve(kOpponentPictureCount);
  for (int number = 0; number < kOpponentPictureCount; ++number)
    looks.push_back(PortraitLookOf(number));
  for (int a = 0; a < kOpponentPictureCount; ++a) {
    for (int b = a + 1; b < kOpponentPictureCount; ++b)
      ASSERT_GE(MainFeaturesApart(looks[a], looks[b]), 3) << "numbers " << a << " and " << b;
  }
}

// Stricter than the rule for any pair: all eight features must change from one number to the next.
// The last number is not compared with the first.
TEST(OpponentPicturesTest, NeighbouringNumbersChangeEveryFeature) {
  for (int number = 0; number + 1 < kOpponentPictureCount; ++number) {
    const PortraitLook a = PortraitLookOf(number), b = PortraitLookOf(number + 1);
    EXPECT_NE(a.background, b.background) << number;
    EXPECT_NE(a.skin, b.skin) << number;
    EXPECT_NE(a.hair, b.hair) << number;
    EXPECT_NE(a.hairColour, b.hairColour) << number;
    EXPECT_NE(a.eyes, b.eyes) << number;
    EXPECT_NE(a.mouth, b.mouth) << number;
    EXPECT_NE(a.accessory, b.accessory) << number;
    EXPECT_NE(a.shirt, b.shirt) << number;
  }
}

TEST(OpponentPicturesTest, PicturesOfNeighboursAndOfNumbersFarApartLookClearlyDifferent) {
  for (int number = 0; number + 1 < kOpponentPictureCount; ++number) {
    // The limit is higher than for the pairs below, because neighbours share no feature while
    // other pairs may share up to two of the main ones.
    EXPECT_GT(pixels::MeanDistance(Portrait(number), Portrait(number + 1)), 40)
        << number << " and " << number + 1;
  }
  for (const auto& [a, b] : {std::pair{0, 120}, {13, 200}, {60, 180}, {5, 239}, {100, 101 + 120}})
    EXPECT_GT(pixels::MeanDistance(Portrait(a), Portrait(b)), 30) << a << " and " << b;
}

}  // namespace
}  // namespace art
