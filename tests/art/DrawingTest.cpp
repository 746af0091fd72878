// Shared drawing helpers: die faces, rounded boxes, drop shadows.
#include <gtest/gtest.h>

#include <algorithm>

#include "art/Drawing.h"
#include "art/VectorPicture.h"

namespace art {
namespace {

// Checks the shared drawing helpers in two ways. DiePips, FittedBox and Mix are called directly
// and their results compared with worked values. RoundedRect, DropShadow and OutlinedFill draw
// inside a VectorPicture callback, and single pixels of the rendered bitmap are read back. Each
// picture is rendered at its own size, so one drawing unit is one pixel and the coordinates in a
// callback match those given to At. A pixel holds alpha in its top byte, which is what the shifts
// by 24 read.
TEST(DrawingTest, DiePipsFollowTheFaceOfARealDie) {
  const Box face{0, 0, 100, 100};
  for (int value = 1; value <= 6; ++value) {
    const auto pips = DiePips(face, value);
    ASSERT_EQ(pips.size(), static_cast<size_t>(value));
    // Every face is symmetric through its centre, and only odd faces have the centre pip.
    for (const auto pip : pips) {
      // A pip at (25, 25) would need a partner at (75, 75), while the centre pip is its own mirror
      // image. The comparison is exact, with no tolerance for rounding.
      const bool mirrored = std::any_of(pips.begin(), pips.end(), [&](engine::Vec2 other) {
        return other.x == 100 - pip.x && other.y == 100 - pip.y;
      });
      EXPECT_TRUE(mirrored) << value;
    }
    const bool centre = std::any_of(pips.begin(), pips.end(),
                                    [](engine::Vec2 p) { return p.x == 50 && p.y == 50; });
    EXPECT_EQ(centre, value % 2 == 1) << value;
  }
  EXPECT_TRUE(DiePips(face, 0).empty());
  EXPECT_TRUE(DiePips(face, 7).empty());
}

TEST(DrawingTest, FittedBoxIsTheLargestCentredBoxOfTheAspect) {
  const auto check = [](Box box, Box expected) {
    EXPECT_DOUBLE_EQ(box.x, expected.x);
    EXPECT_DOUBLE_EQ(box.y, expected.y);
    EXPECT_DOUBLE_EQ(box.width, expected.width);
    EXPECT_DOUBLE_EQ(box.height, expected.height);
  };
  // The aspect is width over height. Here the height is the limit, so the box is 100 by 100 and
  // the spare 200 is split into x = 100.
  check(FittedBox(300, 100, 1), {100, 0, 100, 100});
  check(FittedBox(100, 300, 0.5), {0, 50, 100, 200});
  check(FittedBox(100, 300, 2), {0, 125, 100, 50});
}

TEST(DrawingTest, MixBlendsEveryChannelIncludingAlphaAndClampsTheAmount) {
  const engine::Color from{0, 100, 200, 0}, to{255, 200, 0, 255};
  EXPECT_EQ(Mix(from, to, 0), from);
  EXPECT_EQ(Mix(from, to, 1), to);
  // Halfway from 0 to 255 is 127.5, which has to round up to 128, in the alpha as well as in the
  // colours.
  EXPECT_EQ(Mix(from, to, 0.5), (engine::Color{128, 150, 100, 128}));
  EXPECT_EQ(Mix(from, to, 3), to);
  EXPECT_EQ(Mix(from, to, -1), from);
}

TEST(DrawingTest, RoundedCornersAreCutAndAHugeRadiusMakesACapsule) {
  auto render = [](double radius) {
    return VectorPicture({100, 40},
                         [radius](cairo_t* cr, double width, double height) {
                           RoundedRect(cr, {0, 0, width, height}, radius);
                           FillWith(cr, engine::Color::Rgb(0xFFFFFF));
                         })
        .Render(100, 40);
  };
  const engine::Bitmap square = render(0), rounded = render(10), capsule = render(1000);
  EXPECT_EQ(square.At(0, 0) >> 24, 0xFFu);
  EXPECT_EQ(rounded.At(0, 0) >> 24, 0u);
  EXPECT_EQ(rounded.At(10, 1) >> 24, 0xFFu) << "the corner arc ends at the radius";
  EXPECT_EQ(capsule.At(50, 0) >> 24, 0xFFu) << "the radius is clamped to half the height";
  // With the radius cut to 20 the corner circle is centred on (20, 20). Pixel (3, 3) lies about 23
  // units from there, so it is fully outside.
  EXPECT_EQ(capsule.At(3, 3) >> 24, 0u);
  EXPECT_EQ(capsule.At(20, 20) >> 24, 0xFFu);
}

TEST(DrawingTest, DropShadowIsDarkUnderTheBoxAndFadesOutsideIt) {
  const engine::Bitmap bitmap =
      VectorPicture({100, 100}, [](cairo_t* cr, double, double) {
        // The box spans 30 to 70 and the blur is 20, so the shadow may reach about 80. The samples
        // at 66, 72 and 85 sit inside the box, in the fading edge and beyond it.
        DropShadow(cr, {30, 30, 40, 40}, 8, 20, 0, engine::Color::Rgb(0, 128));
      }).Render(100, 100);
  auto alpha = [&](int x) { return static_cast<int>(bitmap.At(x, 50) >> 24); };
  EXPECT_NEAR(alpha(50), 128, 2);
  EXPECT_GT(alpha(72), 0) << "the shadow spills past the box";
  EXPECT_LT(alpha(72), alpha(66));
  EXPECT_EQ(alpha(85), 0) << "and ends within half the blur";
  EXPECT_EQ(bitmap.At(50, 50) & 0xFFFFFF, 0u) << "in the shadow's colour";
}

TEST(DrawingTest, OutlinedFillEdgesTheShapeOutsideItsPathWithHalfTheWidth) {
  const engine::Color fill = engine::Color::Rgb(0x00FF00), outline = engine::Color::Rgb(0xFF0000);
  // Runs the pattern and the plain colour overloads. The gradient has the same colour at both
  // stops, so one set of expected pixels serves for both.
  for (const bool pattern : {false, true}) {
    const engine::Bitmap bitmap =
        VectorPicture({100, 100}, [&](cairo_t* cr, double, double) {
          // The left edge is at 30, so a stroke of width 12 covers 24 to 36. The fill takes back
          // 30 to 36, which leaves red only from 24 to 30.
          cairo_rectangle(cr, 30, 30, 40, 40);
          if (pattern) {
            OutlinedFill(cr, LinearGradient(0, 0, 0, 100, {{0, fill}, {1, fill}}), outline, 12);
          } else {
            OutlinedFill(cr, fill, outline, 12);
          }
          // A path left behind in cairo would be joined to the next shape drawn on the same
          // context.
          EXPECT_FALSE(cairo_has_current_point(cr)) << "the path is used up";
        }).Render(100, 100);
    EXPECT_EQ(bitmap.At(50, 50), 0xFF00FF00u) << pattern;
    EXPECT_EQ(bitmap.At(31, 50), 0xFF00FF00u) << pattern << ": the fill covers the inner half";
    EXPECT_EQ(bitmap.At(27, 50), 0xFFFF0000u) << pattern << ": the outline lies outside";
    EXPECT_EQ(bitmap.At(22, 50) >> 24, 0u) << pattern << ": and is half the width";
  }
}

}  // namespace
}  // namespace art
