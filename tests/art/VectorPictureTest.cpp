// Vector pictures: uniform scaling into canvas units and straight-alpha conversion.
#include <gtest/gtest.h>

#include <cstdlib>

#include "art/VectorPicture.h"

namespace art {
namespace {

// Returns a signed int because callers subtract two channels. With unsigned values a result just
// below zero would wrap to a huge number.
int Channel(uint32_t pixel, int shift) { return static_cast<int>(pixel >> shift & 0xFF); }

// The colour is captured by value because the picture runs the function in Render, after the
// arguments of this call are gone.
VectorPicture Fill(double r, double g, double b, double a) {
  return VectorPicture({10, 10}, [=](cairo_t* cr, double, double) {
    cairo_set_source_rgba(cr, r, g, b, a);
    cairo_paint(cr);
  });
}

TEST(VectorPictureTest, TranslucentColoursComeOutWithStraightAlpha) {
  struct Case {
    double r, g, b, a;
    uint32_t expected;
    int tolerance;  // premultiplied storage loses precision as alpha falls
  };
  // Expected values are 0xAARRGGBB with the colour not multiplied by alpha. For the second case
  // 0.2 gives 51 (0x33) and 0.6 gives 153 (0x99). Stored at a quarter alpha, 51 becomes about 13,
  // and one step there is worth about 4 after dividing back, hence the tolerance of 4. With zero
  // alpha there is nothing to divide by, and the pixel must be plain zero.
  const Case cases[] = {
      {1, 0, 0, 0.5, 0x80FF0000, 1},
      {0.2, 0.6, 1.0, 0.25, 0x403399FF, 4},
      {0, 0, 1, 1, 0xFF0000FF, 0},
      {1, 1, 1, 0, 0x00000000, 0},
  };
  for (const auto& c : cases) {
    const engine::Bitmap bitmap = Fill(c.r, c.g, c.b, c.a).Render(4, 4);
    ASSERT_EQ(bitmap.pixels.size(), 16u);
    const uint32_t pixel = bitmap.At(2, 3);
    for (int shift : {24, 16, 8, 0}) {
      // Alpha itself may be off by one whatever the colour tolerance, since 0.5 of 255 falls
      // between two whole values.
      EXPECT_LE(std::abs(Channel(pixel, shift) - Channel(c.expected, shift)),
                shift == 24 ? 1 : c.tolerance)
          << std::hex << "got 0x" << pixel << ", expected about 0x" << c.expected;
    }
  }
}

TEST(VectorPictureTest, DrawsInCanvasUnitsScaledUniformly) {
  struct Case {
    int pixelWidth, pixelHeight;
    double width, height;  // the area the draw function is given, in canvas units
  };
  // The scale is the smaller of pixelWidth / 100 and pixelHeight / 50, and the area is the pixel
  // size divided by it. For 400 by 100 that is min(4, 2) = 2, giving 200 by 50; for 100 by 200 it
  // is min(1, 4) = 1, giving 100 by 200.
  const Case cases[] = {
      {200, 100, 100, 50},  // natural aspect: the natural size
      {20, 10, 100, 50},
      {400, 100, 200, 50},  // shown wider: more room across, same scale as the height allows
      {100, 200, 100, 200},
  };
  for (const auto& c : cases) {
    double seenWidth = 0, seenHeight = 0;
    // Capturing by reference works here because the picture is rendered and destroyed within the
    // same pass of the loop as the two variables.
    VectorPicture picture({100, 50}, [&](cairo_t* cr, double width, double height) {
      seenWidth = width;
      seenHeight = height;
      cairo_rectangle(cr, 0, 0, 25, 25);  // a square in canvas units must stay square in pixels
      cairo_set_source_rgb(cr, 1, 1, 1);
      cairo_fill(cr);
    });
    const engine::Bitmap bitmap = picture.Render(c.pixelWidth, c.pixelHeight);
    ASSERT_EQ(bitmap.width, c.pixelWidth);
    ASSERT_EQ(bitmap.height, c.pixelHeight);
    EXPECT_DOUBLE_EQ(seenWidth, c.width);
    EXPECT_DOUBLE_EQ(seenHeight, c.height);
    // The square's side in pixels, for example 25 * 400 / 200 = 50. It is whole in all four cases,
    // so its border falls between pixels: side - 1 is the last filled pixel and side the first
    // untouched one, with no blended edge to allow for.
    const int side = static_cast<int>(25 * c.pixelWidth / c.width);
    EXPECT_EQ(bitmap.At(side - 1, side - 1), 0xFFFFFFFFu) << c.pixelWidth << "x" << c.pixelHeight;
    EXPECT_EQ(bitmap.At(side, side - 1), 0u);
    EXPECT_EQ(bitmap.At(side - 1, side), 0u);
  }
}

TEST(VectorPictureTest, SizesBelowOnePixelGiveAnEmptyBitmap) {
  const VectorPicture picture = Fill(1, 1, 1, 1);
  // Zero in either direction and a negative width are all accepted as arguments and answered with
  // an empty bitmap.
  for (auto [w, h] : {std::pair{0, 10}, std::pair{10, 0}, std::pair{-3, 5}}) {
    EXPECT_TRUE(picture.Render(w, h).Empty()) << w << "x" << h;
  }
}

TEST(VectorPictureTest, SpriteCarriesNameAndNaturalSizeAndRasterisesOnRequest) {
  // The counter is declared before the sprite because the sprite's draw function keeps a reference
  // to it.
  int draws = 0;
  const engine::SpritePtr sprite = VectorPicture::MakeSprite(
      "test/square", {30, 20}, [&](cairo_t*, double, double) { ++draws; });
  EXPECT_EQ(sprite->Name(), "test/square");
  EXPECT_EQ(sprite->Size(), (engine::Vec2{30, 20}));
  EXPECT_FALSE(sprite->IsFixedBitmap());
  EXPECT_EQ(draws, 0) << "nothing is drawn until the renderer asks";
  // The request is three times the natural size, and the bitmap follows the request in pixels, not
  // the 30 by 20 of the sprite.
  EXPECT_EQ(sprite->Rasterize(90, 60).width, 90);
  EXPECT_EQ(draws, 1);
}

}  // namespace
}  // namespace art
