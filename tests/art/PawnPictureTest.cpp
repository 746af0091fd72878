// Pawns: each set keeps the seat colours recognisable, stands on its foot point and looks its own.
#include <gtest/gtest.h>

#include <array>
#include <cstdlib>
#include <optional>
#include <vector>

#include "art/PawnCatalog.h"
#include "art/PawnPicture.h"
#include "art/PixelColours.h"
#include "art/VectorPicture.h"
#include "support/Masks.h"

namespace art {
namespace {

// Renders pawns and judges them by their pixels: seat colour, footing, and how far sets and marks
// can be told apart. Pawn draws a set by its number without a mark, while Styled takes a PawnSet
// and an optional mark, so a test can change just the trim or the mark and compare two bitmaps
// pixel by pixel. Differ decides when two such pixels count as different. At this default size the
// foot point is used directly as a pixel position, so the size must keep one pixel to a drawing
// unit.
constexpr int kWidth = 100, kHeight = 140;

engine::Bitmap Pawn(int set, engine::Color colour, int width = kWidth, int height = kHeight) {
  return VectorPicture(kPawnSize, [set, colour](cairo_t* cr, double w,
                                                double h) { DrawPawn(cr, set, colour, w, h); })
      .Render(width, height);
}

TEST(PawnPictureTest, EverySetShowsMostlyItsOwnSeatColour) {
  for (int set = 0; set < kPawnSetCount; ++set) {
    for (int seat = 0; seat < 4; ++seat) {
      const engine::Bitmap bitmap = Pawn(set, kPawnColours[seat].colour);
      // Among the strongly coloured opaque pixels, away from outline, gloss and white trims.
      std::array<int, 4> votes{};
      for (const uint32_t p : bitmap.pixels) {
        const engine::Color c = pixels::ColourOf(p);
        const int high = std::max({c.r, c.g, c.b}), low = std::min({c.r, c.g, c.b});
        // The gap between the highest and lowest channel stands for colour strength. A red of
        // (200, 40, 40) has a gap of 160 and votes, a grey of (200, 200, 200) has a gap of 0, and
        // a dark (90, 0, 0) fails on brightness.
        if (pixels::Opaque(p) && high > 120 && high - low > 90) ++votes[pixels::NearestSeat(p)];
      }
      const int total = votes[0] + votes[1] + votes[2] + votes[3];
      // Asks for more than 1500 of the 14000 pixels, so the share checked next does not rest on a
      // handful of votes.
      EXPECT_GT(total, 1500) << "set " << set << " " << kPawnColours[seat].name;
      EXPECT_GT(votes[seat], total * 0.85) << "set " << set << " " << kPawnColours[seat].name;
    }
  }
}

TEST(PawnPictureTest, EverySetStandsCentredOnItsFootPoint) {
  const int footX = static_cast<int>(kPawnFoot.x), footY = static_cast<int>(kPawnFoot.y);
  for (int set = 0; set < kPawnSetCount; ++set) {
    const engine::Bitmap bitmap = Pawn(set, palette::kRed);
    ASSERT_TRUE(pixels::Opaque(bitmap.At(footX, footY))) << "set " << set;
    // Walks outwards from the foot point while the pixels stay opaque, with the bounds tested
    // first so that At stays inside the row. The sum of both ends is twice the middle of the base,
    // so a tolerance of 2 lets the base sit one pixel off centre.
    int left = footX, right = footX;
    while (left > 0 && pixels::Opaque(bitmap.At(left - 1, footY))) --left;
    while (right < kWidth - 1 && pixels::Opaque(bitmap.At(right + 1, footY))) ++right;
    EXPECT_NEAR(left + right, 2 * footX, 2) << "set " << set;
    EXPECT_GT(right - left, 40) << "set " << set << " stands on a base";
    // Under the base only the soft shadow remains.
    for (int x = 0; x < kWidth; ++x)
      EXPECT_LT(bitmap.At(x, kHeight - 4) >> 24, 128u) << "set " << set << " x " << x;
  }
}

TEST(PawnPictureTest, NoTwoSetsLookTheSame) {
  std::vector<engine::Bitmap> pawns;
  pawns.reserve(kPawnSetCount);
  for (int set = 0; set < kPawnSetCount; ++set) pawns.push_back(Pawn(set, palette::kBlue, 50, 70));
  for (int a = 0; a < kPawnSetCount; ++a) {
    for (int b = a + 1; b < kPawnSetCount; ++b) {
      // Out of 3500 pixels more than 40 must differ, in colour or in alpha, so a small but visible
      // change of shape or trim is enough.
      int differing = 0;
      for (size_t i = 0; i < pawns[a].pixels.size(); ++i)
        differing +=
            pixels::Distance(pawns[a].pixels[i], pixels::ColourOf(pawns[b].pixels[i])) > 40 ||
            std::abs(int(pawns[a].pixels[i] >> 24) - int(pawns[b].pixels[i] >> 24)) > 64;
      EXPECT_GT(differing, 40) << "sets " << a << " and " << b;
    }
  }
}

// The lambda captures by reference, which holds because the picture is rendered before this
// function returns.
engine::Bitmap Styled(const PawnSet& style, engine::Color colour, std::optional<MarkShape> mark,
                      int width = kWidth, int height = kHeight) {
  return VectorPicture(kPawnSize, [&](cairo_t* cr, double w,
                                      double h) { DrawPawn(cr, style, colour, w, h, mark); })
      .Render(width, height);
}

// Distance ignores alpha, so a clear black pixel and an opaque black one are 0 apart in colour and
// only the second test separates them. The alphas are cast to int because an unsigned difference
// would wrap below zero.
bool Differ(uint32_t a, uint32_t b) {
  return pixels::Distance(a, pixels::ColourOf(b)) > 40 ||
         std::abs(int(a >> 24) - int(b >> 24)) > 64;
}

TEST(PawnPictureTest, AMarkNeverHidesTheSetsTrim) {
  for (const PawnSet& style : kPawnSets) {
    // A set without trim has nothing to hide and would fail the minimum trim area below.
    if (style.trim == PawnTrim::kNone) continue;
    for (const PawnColour& colour : kPawnColours) {
      // Shape and finish stay the same, so any pixel that differs between plain and bare belongs
      // to the trim.
      const PawnSet untrimmed{style.name, style.shape, PawnTrim::kNone, style.finish};
      const engine::Bitmap plain = Styled(style, colour.colour, std::nullopt);
      const engine::Bitmap bare = Styled(untrimmed, colour.colour, std::nullopt);
      const engine::Bitmap marked = Styled(style, colour.colour, colour.mark);
      int trim = 0, kept = 0;
      for (size_t i = 0; i < plain.pixels.size(); ++i) {
        if (!Differ(plain.pixels[i], bare.pixels[i])) continue;
        ++trim;
        // Counts the trim pixels that look the same with the mark as without it. Of 200 trim
        // pixels, more than 190 must be kept.
        kept += !Differ(plain.pixels[i], marked.pixels[i]);
      }
      ASSERT_GT(trim, 50) << style.name;
      // A trim drawn over the mark keeps its pixels; only its soft edge blends with the mark.
      EXPECT_GT(kept, trim * 0.95) << style.name << " " << colour.name;
    }
  }
}

TEST(PawnPictureTest, EveryTwoColoursOfASetDifferByTheirMarksAtTheDrawnSize) {
  // A pawn on the board of the smallest window.
  constexpr int kDrawnWidth = 32, kDrawnHeight = 44;
  for (const PawnSet& style : kPawnSets) {
    std::vector<testsupport::Mask> marks;
    for (const PawnColour& colour : kPawnColours) {
      const engine::Bitmap plain =
          Styled(style, colour.colour, std::nullopt, kDrawnWidth, kDrawnHeight);
      const engine::Bitmap marked =
          Styled(style, colour.colour, colour.mark, kDrawnWidth, kDrawnHeight);
      // Holds the pixels that the mark visibly changes on this pawn, not the outline of the mark
      // itself. Trim lying over the mark, or a mark shade close to the pawn's own, makes the area
      // smaller.
      testsupport::Mask changed(plain.pixels.size());
      for (size_t i = 0; i < changed.size(); ++i)
        changed[i] = Differ(plain.pixels[i], marked.pixels[i]);
      EXPECT_GT(testsupport::Count(changed), 40) << style.name << " " << colour.name;
      // The mask is moved away here, so it has to be counted before this line.
      marks.push_back(std::move(changed));
    }
    // The masks were added in the order of kPawnColours, so the same index gives the name of the
    // colour.
    for (size_t a = 0; a < marks.size(); ++a) {
      for (size_t b = a + 1; b < marks.size(); ++b) {
        EXPECT_GT(testsupport::Difference(marks[a], marks[b]), 0.2)
            << style.name << ": " << kPawnColours[a].name << " and " << kPawnColours[b].name;
      }
    }
  }
}

TEST(PawnPictureTest, KeepsItsProportionsInAWideArea) {
  // A pawn 100 pixels wide and centred in 280 spans 90 to 190, so x = 60 must be clear.
  const engine::Bitmap wide = Pawn(0, palette::kGreen, 280, 140);
  EXPECT_EQ(wide.At(60, 60) >> 24, 0u);
  EXPECT_EQ(wide.At(140, 40) >> 24, 0xFFu) << "the head, centred";
}

}  // namespace
}  // namespace art
