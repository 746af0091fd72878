// Theme backgrounds: distinct from one another, calm in the centre, opaque at any aspect.
#include <gtest/gtest.h>

#include <array>
#include <cmath>
#include <cstdlib>
#include <vector>

#include "art/ThemeBackground.h"
#include "art/ThemeCatalog.h"
#include "art/VectorPicture.h"

namespace art {
namespace {

// Renders the theme backgrounds at small sizes and measures them: mean block colours show whether
// two themes look alike, edge strength shows how busy a region is, and alpha shows whether the
// area is filled. Theme draws on a portrait canvas of 1080 by 1920 and renders it at whatever size
// a test asks for. Luminance turns pixels into brightness for Busyness, which compares the centre
// with the top and bottom strips. The tests loop up to kThemeCount, so an added theme is checked
// against all the others.
engine::Bitmap Theme(int theme, int width, int height) {
  return VectorPicture({1080, 1920}, [theme](cairo_t* cr, double w,
                                             double h) { DrawThemeBackground(cr, theme, w, h); })
      .Render(width, height);
}

double Luminance(uint32_t p) {
  return 0.3 * (p >> 16 & 0xFF) + 0.59 * (p >> 8 & 0xFF) + 0.11 * (p & 0xFF);
}

// How busy a region is: the mean strength of sharp luminance edges. Smooth gradients and their
// rounding keep the second difference within a couple of levels, which is not counted.
double Busyness(const engine::Bitmap& bitmap, int left, int top, int right, int bottom) {
  constexpr double kRoundingNoise = 2;
  auto at = [&](int x, int y) { return Luminance(bitmap.At(x, y)); };
  double total = 0;
  int count = 0;
  // Stays one pixel inside the region because each step reads the neighbours on all four sides.
  // The region must be at least 3 by 3, or nothing is counted and the mean has no divisor.
  for (int y = top + 1; y < bottom - 1; ++y) {
    for (int x = left + 1; x < right - 1; ++x) {
      // An even ramp such as 10, 12, 14 gives 0, while a thin line such as 10, 30, 10 gives 40.
      const double across = std::abs(at(x - 1, y) - 2 * at(x, y) + at(x + 1, y));
      const double down = std::abs(at(x, y - 1) - 2 * at(x, y) + at(x, y + 1));
      // Takes the stronger direction only, so the line above adds 38 after the allowance for
      // rounding. The floor at 0 keeps smooth pixels from cancelling out real edges.
      total += std::max(0.0, std::max(across, down) - kRoundingNoise);
      ++count;
    }
  }
  return total / count;
}

TEST(ThemeBackgroundTest, ThemesAreClearlyDistinct) {
  // A fingerprint of 3 x 4 blocks of mean colour: catches two themes sharing a colour scheme.
  constexpr int kWidth = 54, kHeight = 96, kBlocksX = 3, kBlocksY = 4;
  constexpr int kBlockPixels = (kWidth / kBlocksX) * (kHeight / kBlocksY);  // divides exactly
  using Print = std::array<std::array<double, 3>, static_cast<size_t>(kBlocksX * kBlocksY)>;
  std::vector<Print> prints;
  for (int theme = 0; theme < kThemeCount; ++theme) {
    const engine::Bitmap bitmap = Theme(theme, kWidth, kHeight);
    // The new entry starts with all sums at 0. The reference stays valid because nothing more is
    // added to the vector while it is in use.
    Print& print = prints.emplace_back();
    for (int y = 0; y < kHeight; ++y) {
      for (int x = 0; x < kWidth; ++x) {
        // Multiplying before dividing maps x 0 to 17 to column 0 and 18 to 35 to column 1. Pixel
        // (18, 24) lands in row 1, column 1, which is block 4.
        auto& block = print[(y * kBlocksY / kHeight) * kBlocksX + x * kBlocksX / kWidth];
        const uint32_t p = bitmap.At(x, y);
        block[0] += p >> 16 & 0xFF;
        block[1] += p >> 8 & 0xFF;
        block[2] += p & 0xFF;
      }
    }
    for (auto& block : print) {
      for (double& value : block) value /= kBlockPixels;
    }
  }
  for (int a = 0; a < kThemeCount; ++a) {
    for (int b = a + 1; b < kThemeCount; ++b) {
      double difference = 0;
      for (size_t block = 0; block < prints[a].size(); ++block) {
        for (size_t channel = 0; channel < 3; ++channel) {
          difference += std::abs(prints[a][block][channel] - prints[b][block][channel]);
        }
      }
      // Averages over 12 blocks of 3 channels, so themes must differ by more than 20 levels per
      // channel on average.
      EXPECT_GT(difference / (prints[a].size() * 3), 20)
          << "themes " << a << " and " << b << " look alike";
    }
  }
}

TEST(ThemeBackgroundTest, CentreWhereTheBoardSitsIsCalmerThanTheEdges) {
  constexpr int kWidth = 270, kHeight = 480;
  for (int theme = 0; theme < kThemeCount; ++theme) {
    const engine::Bitmap bitmap = Theme(theme, kWidth, kHeight);
    // The centre covers x 67 to 202 and y 144 to 336, while the edges are the top and bottom 60
    // rows at full width.
    const double centre =
        Busyness(bitmap, kWidth / 4, kHeight * 3 / 10, kWidth * 3 / 4, kHeight * 7 / 10);
    const double edges = (Busyness(bitmap, 0, 0, kWidth, kHeight / 8) +
                          Busyness(bitmap, 0, kHeight * 7 / 8, kWidth, kHeight)) /
                         2;
    // The mean includes the flat pixels, so a sparse pattern is enough: one pixel in 50 with a
    // strength of 10 gives 0.2.
    EXPECT_GT(edges, 0.15) << "theme " << theme << " shows no pattern";
    EXPECT_LT(centre, edges * 0.5) << "theme " << theme;
  }
}

TEST(ThemeBackgroundTest, FillsAnyAspectOpaquelyAndTheSameEveryTime) {
  for (int theme = 0; theme < kThemeCount; ++theme) {
    // A landscape size from a portrait canvas, where a background that only kept its proportions
    // would leave clear bars at the sides.
    const engine::Bitmap wide = Theme(theme, 160, 90);
    EXPECT_TRUE(std::all_of(wide.pixels.begin(), wide.pixels.end(),
                            [](uint32_t p) { return p >> 24 == 0xFF; }))
        << "theme " << theme;
    // Draws the theme a second time and compares every pixel, so any scattered detail must fall in
    // the same place on each run.
    EXPECT_EQ(wide.pixels, Theme(theme, 160, 90).pixels) << "theme " << theme;
  }
}

}  // namespace
}  // namespace art
