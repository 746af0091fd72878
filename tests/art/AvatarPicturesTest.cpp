// Avatars: no two characters alike.
#include <gtest/gtest.h>

#include <vector>

#include "art/AvatarCatalog.h"
#include "art/AvatarPictures.h"
#include "art/PixelColours.h"
#include "art/VectorPicture.h"

namespace art {
namespace {

// Renders a 256-unit drawing at 48 x 48, so the avatars have to differ in their broad shapes and
// colours and not just in fine detail.
engine::Bitmap Avatar(int avatar) {
  return VectorPicture({256, 256},
                       [avatar](cairo_t* cr, double w, double h) { DrawAvatar(cr, avatar, w, h); })
      .Render(48, 48);
}

TEST(AvatarPicturesTest, NoTwoAvatarsLookAlike) {
  std::vector<engine::Bitmap> avatars;
  avatars.reserve(kAvatarCount);
  for (int avatar = 0; avatar < kAvatarCount; ++avatar) avatars.push_back(Avatar(avatar));
  // Starting b at a + 1 compares each pair once and none with itself: 24 avatars give 276
  // comparisons from 24 renderings.
  for (int a = 0; a < kAvatarCount; ++a) {
    for (int b = a + 1; b < kAvatarCount; ++b) {
      EXPECT_GT(pixels::MeanDistance(avatars[a], avatars[b]), 35)
          << kAvatarStyles[a].name << " and " << kAvatarStyles[b].name;
    }
  }
}

}  // namespace
}  // namespace art
