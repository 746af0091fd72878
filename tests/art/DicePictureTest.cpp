// Dice: each face shows its number of pips in the skin's pip colour; the resting face a pawn.
#include <gtest/gtest.h>

#include <algorithm>
#include <vector>

#include "art/DiceCatalog.h"
#include "art/DicePicture.h"
#include "art/PixelColours.h"
#include "art/VectorPicture.h"

namespace art {
namespace {

// Equal to the natural side of a die, so one pixel is one drawing unit and the pip edges aren't
// rescaled.
constexpr int kPixels = 120;

// A connected patch, with its pixel count and inclusive bounds. The bounds start at opposite
// extremes so that the first pixel added replaces them.
struct Blob {
  int size = 0;
  int left = kPixels, right = 0, top = kPixels, bottom = 0;
};

// The separate patches of opaque pixels in the pip colour; specks of edge smoothing are left out.
std::vector<Blob> PipBlobs(int skin, int face) {
  const engine::Bitmap bitmap =
      VectorPicture({120, 120}, [skin, face](cairo_t* cr, double w, double h) {
        DrawDie(cr, skin, face, w, h);
      }).Render(kPixels, kPixels);
  // Skins are numbered from 1 but the table starts at 0, so skin 16 reads entry 15.
  const engine::Color pip = engine::Color::Rgb(kDiceSkins[skin - 1].pip);
  std::vector<bool> marked(bitmap.pixels.size());
  for (size_t i = 0; i < marked.size(); ++i)
    marked[i] = pixels::Opaque(bitmap.pixels[i]) && pixels::Distance(bitmap.pixels[i], pip) < 24;
  std::vector<Blob> blobs;
  std::vector<int> stack;
  // Scans row by row for a marked pixel and flood-fills the patch around it. The fill uses its own
  // stack rather than recursion, so a large patch can't exhaust the call stack.
  for (int start = 0; start < kPixels * kPixels; ++start) {
    if (!marked[start]) continue;
    Blob blob;
    // A mark is cleared as its pixel is pushed, not when it is popped, so no pixel is stacked or
    // counted twice and the scan won't start on this patch again.
    marked[start] = false;
    stack.push_back(start);
    while (!stack.empty()) {
      const int at = stack.back();
      stack.pop_back();
      const int x = at % kPixels, y = at / kPixels;
      ++blob.size;
      blob.left = std::min(blob.left, x), blob.right = std::max(blob.right, x);
      blob.top = std::min(blob.top, y), blob.bottom = std::max(blob.bottom, y);
      // Only the four direct neighbours connect, so patches that touch just at a corner count as
      // separate.
      for (const auto& [dx, dy] : {std::pair{1, 0}, {-1, 0}, {0, 1}, {0, -1}}) {
        const int nx = x + dx, ny = y + dy;
        // Without the test on x, a step right from the end of a row would land on the start of the
        // next one and join patches on opposite sides.
        if (nx < 0 || ny < 0 || nx >= kPixels || ny >= kPixels) continue;
        if (marked[ny * kPixels + nx]) {
          marked[ny * kPixels + nx] = false;
          stack.push_back(ny * kPixels + nx);
        }
      }
    }
    if (blob.size >= 20) blobs.push_back(blob);
  }
  return blobs;
}

TEST(DicePictureTest, EveryFaceOfEverySkinShowsItsNumberOfPips) {
  for (int skin = 1; skin <= kDiceSkinCount; ++skin) {
    for (int face = 1; face <= kDiceFaces; ++face) {
      const std::vector<Blob> blobs = PipBlobs(skin, face);
      EXPECT_EQ(blobs.size(), static_cast<size_t>(face)) << "skin " << skin << " face " << face;
      for (const Blob& blob : blobs) {
        const int width = blob.right - blob.left + 1, height = blob.bottom - blob.top + 1;
        // The longer side may be at most one and a half times the shorter, rounded down: a pip 11
        // pixels across may be up to 16 the other way. This catches two pips that have merged
        // while the count still comes out right.
        EXPECT_LE(std::max(width, height), std::min(width, height) * 3 / 2)
            << "pips are compact, skin " << skin << " face " << face;
      }
    }
  }
}

TEST(DicePictureTest, RestingFaceShowsOneUprightPawnInThePipColour) {
  for (int skin = 1; skin <= kDiceSkinCount; ++skin) {
    // The resting face has no pips, so the same search finds the pawn as a single patch. It must
    // be exactly one, since the bounds of the first patch are measured next.
    const std::vector<Blob> blobs = PipBlobs(skin, kRestingFace);
    ASSERT_EQ(blobs.size(), 1u) << "skin " << skin;
    const Blob& pawn = blobs.front();
    EXPECT_GT(pawn.bottom - pawn.top, (pawn.right - pawn.left) * 1.2) << "skin " << skin;
    // The middle of the bounds must lie within 3 pixels of 60, half the side. Only the horizontal
    // position is checked.
    EXPECT_NEAR((pawn.left + pawn.right) / 2.0, 60, 3) << "skin " << skin;
  }
}

}  // namespace
}  // namespace art
