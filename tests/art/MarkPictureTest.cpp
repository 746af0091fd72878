// The colour-blind marks: four shapes that differ by their outline alone, each light with a dark
// edge, at the small size they are shown on a pawn.
#include <gtest/gtest.h>

#include "art/MarkPicture.h"
#include "art/PawnCatalog.h"
#include "art/VectorPicture.h"
#include "support/Masks.h"

namespace art {
namespace {

using testsupport::Mask;

engine::Bitmap Mark(MarkShape shape, int side) {
  return VectorPicture({100, 100}, [shape](cairo_t* cr, double w,
                                           double h) { DrawMarkPicture(cr, shape, w, h); })
      .Render(side, side);
}

Mask Covered(const engine::Bitmap& mark) {
  return testsupport::MaskOf(mark, [](uint32_t p) { return p >> 24 >= 128; });
}

TEST(MarkPictureTest, EveryTwoColoursWearClearlyDifferentShapesEvenWhenSmall) {
  // 13 pixels is a mark on a pawn in the smallest window; 48 one in a yard.
  for (const int side : {13, 48}) {
    for (size_t a = 0; a < kPawnColours.size(); ++a) {
      for (size_t b = a + 1; b < kPawnColours.size(); ++b) {
        const double apart = testsupport::Difference(Covered(Mark(kPawnColours[a].mark, side)),
                                                     Covered(Mark(kPawnColours[b].mark, side)));
        EXPECT_GT(apart, 0.2) << kPawnColours[a].name << " and " << kPawnColours[b].name << " at "
                              << side << " pixels";
      }
    }
  }
}

TEST(MarkPictureTest, EachMarkIsLightInsideADarkEdge) {
  for (const PawnColour& colour : kPawnColours) {
    const engine::Bitmap mark = Mark(colour.mark, 48);
    const Mask covered = Covered(mark);
    int light = 0, dark = 0;
    for (size_t i = 0; i < covered.size(); ++i) {
      if (!covered[i]) continue;
      const double luma = testsupport::Luma(testsupport::RgbOf(mark.pixels[i]));
      light += luma > 230;
      dark += luma < 90;
    }
    const int area = testsupport::Count(covered);
    EXPECT_GT(light, area / 3) << colour.name;
    EXPECT_GT(dark, area / 6) << colour.name;
    EXPECT_TRUE(covered[24 * 48 + 24]) << colour.name << " is centred";
  }
}

}  // namespace
}  // namespace art
