// The shop's pictures: each pawn-set and dice preview differs from every other of its kind, a
// pawn-set preview shows the seat colours in seat order, and the video icons are drawn.
#include <gtest/gtest.h>

#include <algorithm>
#include <functional>
#include <vector>

#include "art/DiceCatalog.h"
#include "art/PixelColours.h"
#include "art/ShopPictures.h"
#include "art/VectorPicture.h"

namespace art {
namespace {

using Draw = std::function<void(cairo_t*, double, double)>;

engine::Bitmap Render(engine::Vec2 size, const Draw& draw) {
  return VectorPicture(size, draw).Render(static_cast<int>(size.x), static_cast<int>(size.y));
}

// The closest pair among the pictures, by mean distance over white.
double ClosestPair(const std::vector<engine::Bitmap>& pictures) {
  double closest = 1e9;
  for (size_t a = 0; a < pictures.size(); ++a)
    for (size_t b = a + 1; b < pictures.size(); ++b)
      closest = std::min(closest, pixels::MeanDistance(pictures[a], pictures[b]));
  return closest;
}

TEST(ShopPicturesTest, NoTwoPawnSetOrDicePreviewsLookAlike) {
  std::vector<engine::Bitmap> pawnSets;
  for (int set = 0; set < 16; ++set) {
    pawnSets.push_back(Render(
        {200, 70}, [set](cairo_t* cr, double w, double h) { DrawPawnSetPreview(cr, set, w, h); }));
  }
  std::vector<engine::Bitmap> dice;
  for (int skin = 1; skin <= kDiceSkinCount; ++skin) {
    dice.push_back(Render({100, 100}, [skin](cairo_t* cr, double w, double h) {
      DrawDiceSkinPreview(cr, skin, w, h);
    }));
  }
  EXPECT_GT(ClosestPair(pawnSets), 1.0);
  EXPECT_GT(ClosestPair(dice), 1.0);
}

TEST(ShopPicturesTest, APawnSetPreviewShowsTheSeatColoursInSeatOrder) {
  const engine::Bitmap preview =
      Render({400, 140}, [](cairo_t* cr, double w, double h) { DrawPawnSetPreview(cr, 0, w, h); });
  for (int seat = 0; seat < 4; ++seat) {
    const int x = 50 + 100 * seat;  // the middle of the seat's quarter, halfway down the body
    EXPECT_EQ(pixels::NearestSeat(preview.pixels[static_cast<size_t>(90 * 400 + x)]), seat) << seat;
  }
}

TEST(ShopPicturesTest, TheVideoIconsAreDrawn) {
  for (const Draw& draw : {Draw(DrawVideoIcon), Draw(DrawVideoTag)}) {
    const engine::Bitmap icon = Render({100, 100}, draw);
    const auto opaque = std::count_if(icon.pixels.begin(), icon.pixels.end(), pixels::Opaque);
    EXPECT_GT(opaque, 100 * 100 / 3);
  }
}

}  // namespace
}  // namespace art
