// The sticker unlock tiles: videos only while online, the unlock on the last needed video, and
// the refusal of a video that does not finish.
#include <gtest/gtest.h>

#include "engine/Application.h"
#include "shop/GifDetails.h"
#include "shop/ShopFixture.h"

namespace {

// Takes one sticker tile through its videos and checks the watched count, the unlock flag, the
// lock and the progress text after each. The count and the flag are separate preferences, so a
// test can tell a video that counted from one that unlocked. Tests that need a video are skipped
// where no network is reachable; the refusal test boots the menu offline instead.
class GifDetailsTest : public testsupport::ShopFixture {
 protected:
  // Sticker 1, "Beer", needs three videos.
  static constexpr const char* kBeer = "StickersGrid/Content/Sticker1";
  bool Offline() {
    return engine::App().internetReachability() == engine::NetworkReachability::NotReachable;
  }
};

TEST_F(GifDetailsTest, TheThirdOfThreeVideosUnlocksTheStickerOnce) {
  BootMenu();
  if (Offline()) GTEST_SKIP() << "sticker videos need a network interface up";
  OpenShop("Stickers");
  GifDetails& tile = Part<GifDetails>(kBeer);
  ASSERT_EQ(tile.Price, 3);
  int unlocked = 0;
  tile.onUnlocked.AddListener([&unlocked] { ++unlocked; });
  EXPECT_EQ(Text(std::string(kBeer) + "/Progress/Text"), "0/3");
  // Videos one and two leave the flag at 0 and the lock in place, with "1/3" and "2/3" shown; the
  // third gives "3/3", sets the flag to 1 and removes the lock.
  for (int watched = 1; watched <= 3; ++watched) {
    Tap(kBeer);
    WatchThrough();
    Advance(kOutcomeArrives);
    EXPECT_EQ(Prefs().GetInt("GifNum1WatchVideo", 0), watched);
    EXPECT_EQ(Text(std::string(kBeer) + "/Progress/Text"), std::to_string(watched) + "/3");
    EXPECT_EQ(Prefs().GetInt("GifNum1Unlocked", 0), watched == 3 ? 1 : 0);
    EXPECT_EQ(IsActive(std::string(kBeer) + "/Lock"), watched < 3);
  }
  // The listener was attached before the first video, so an event raised for each video would have
  // counted 3.
  EXPECT_EQ(unlocked, 1);
  Tap(kBeer);
  Advance(1);
  EXPECT_FALSE(IsActive("RewardedPanel")) << "an unlocked sticker asks for no more videos";
}

TEST_F(GifDetailsTest, OfflineTheTileRefusesWithAToastAndARefusalVibration) {
  BootMenu(true, true);
  OpenShop("Stickers");
  const int pulses = Pulses();
  Tap(kBeer);
  Advance(1);
  EXPECT_FALSE(IsActive("RewardedPanel"));
  EXPECT_EQ(Text("Toast"), "Internet Not Connected!");
  EXPECT_EQ(Pulses() - pulses, 2);
  EXPECT_EQ(Prefs().GetInt("GifNum1WatchVideo", 0), 0);
}

TEST_F(GifDetailsTest, ASkippedVideoCountsNothingAndVibratesARefusal) {
  BootMenu();
  if (Offline()) GTEST_SKIP() << "sticker videos need a network interface up";
  OpenShop("Stickers");
  // Taken before the tile is tapped, so the two pulses are all that opening, skipping and refusing
  // may add together.
  const int pulses = Pulses();
  Tap(kBeer);
  Advance(1);
  Tap("RewardedPanel/SkipAdButton");
  Advance(kOutcomeArrives);
  EXPECT_EQ(Pulses() - pulses, 2);
  EXPECT_EQ(Prefs().GetInt("GifNum1WatchVideo", 0), 0);
  EXPECT_EQ(Text(std::string(kBeer) + "/Progress/Text"), "0/3");
}

}  // namespace
