// Match markers: the tinted ones are neutral, the highlight reads on light and dark, shapes hold.
#include <gtest/gtest.h>

#include <algorithm>

#include "art/MatchMarkers.h"
#include "art/PixelColours.h"
#include "art/VectorPicture.h"

namespace art {
namespace {

using Draw = void (*)(cairo_t*, double, double);

// Pairs a drawing function with a name, so one loop can put several markers through the same check
// and a failure tells which one broke.
struct Marker {
  const char* name;
  Draw draw;
};

engine::Bitmap Render(Draw draw, int width, int height) {
  return VectorPicture({static_cast<float>(width), static_cast<float>(height)}, draw)
      .Render(width, height);
}

// The weights add up to 1, so the result runs from 0 for black to 255 for white. Alpha is ignored,
// so callers check the opacity separately.
double Luminance(uint32_t p) {
  return 0.3 * (p >> 16 & 0xFF) + 0.59 * (p >> 8 & 0xFF) + 0.11 * (p & 0xFF);
}

TEST(MatchMarkersTest, TurnFrameAndSeatPanelAreNeutralSoATintKeepsItsHue) {
  for (const auto& [name, draw] :
       {Marker{"turn", DrawTurnFrame}, Marker{"seat panel", DrawSeatPanel}}) {
    const engine::Bitmap bitmap = Render(draw, 300, 200);
    // Multiplying a grey by a tint scales the three tint channels by the same factor, which keeps
    // the hue. One pixel with unequal channels is enough to fail, even a partly transparent one.
    const bool neutral = std::all_of(bitmap.pixels.begin(), bitmap.pixels.end(), [](uint32_t p) {
      return (p >> 16 & 0xFF) == (p >> 8 & 0xFF) && (p >> 8 & 0xFF) == (p & 0xFF);
    });
    EXPECT_TRUE(neutral) << name;
  }
}

TEST(MatchMarkersTest, TurnFrameAndHighlightLeaveTheMiddleClearForWhatTheySurround) {
  for (const auto& [name, draw] :
       {Marker{"turn", DrawTurnFrame}, Marker{"highlight", DrawHighlight}}) {
    const engine::Bitmap bitmap = Render(draw, 160, 160);
    EXPECT_EQ(bitmap.At(80, 80) >> 24, 0u) << name;
  }
  const engine::Bitmap panel = Render(DrawSeatPanel, 420, 150);
  // Unlike the two frames, the panel has to be filled in the middle, and nearly white.
  EXPECT_TRUE(pixels::Opaque(panel.At(210, 75)));
  EXPECT_GT(Luminance(panel.At(210, 75)), 230);
}

// A dark edge and a bright body together stand out on any board and beside any pawn colour.
TEST(MatchMarkersTest, HighlightCaptureAndArrowEachHaveADarkEdgeAndABrightBody) {
  for (const auto& [name, draw] :
       {Marker{"highlight", DrawHighlight}, Marker{"capture", DrawCaptureMark},
        Marker{"arrow", DrawPawnArrow}}) {
    const engine::Bitmap bitmap = Render(draw, 160, 160);
    // Only fully opaque pixels count, so a soft shadow or a blended edge cannot pass for the dark
    // edge or the bright body.
    const auto opaque = [&](auto&& test) {
      return std::any_of(bitmap.pixels.begin(), bitmap.pixels.end(),
                         [&](uint32_t p) { return pixels::Opaque(p) && test(Luminance(p)); });
    };
    EXPECT_TRUE(opaque([](double l) { return l < 70; })) << name;
    EXPECT_TRUE(opaque([](double l) { return l > 200; })) << name;
  }
}

TEST(MatchMarkersTest, RoundMarkersStayRoundInAWideArea) {
  for (const auto& [name, draw] :
       {Marker{"highlight", DrawHighlight}, Marker{"capture", DrawCaptureMark}}) {
    // A round marker centred in 320 by 160 can span at most x 80 to 240, so the samples at 30 and
    // 290 must stay clear. A marker stretched to the width would spread towards them.
    const engine::Bitmap wide = Render(draw, 320, 160);
    EXPECT_EQ(wide.At(30, 80) >> 24, 0u) << name;
    EXPECT_EQ(wide.At(290, 80) >> 24, 0u) << name;
  }
}

}  // namespace
}  // namespace art
