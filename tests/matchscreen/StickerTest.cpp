// The player's stickers: price, lock, busy while flying and playing, paid once per accepted send.
#include <gtest/gtest.h>

#include "matchscreen/GifScript.h"
#include "matchscreen/MatchScreenFixture.h"
#include "support/NamedCase.h"

namespace {

// Sends the heart sticker in an online match and follows both its price in the Coins preference
// and its way across the screen: the press, the flight, the animation, and hidden again. A send
// needs the sticker unlocked, enough coins and no other sticker under way; otherwise a toast says
// why and the coins stay as they were. The price is taken at the press, not on landing.
constexpr int kHeart = 4;
constexpr int kHeartPrice = 100;
constexpr const char* kHeartButton = "emogiChatPanel/Gif4";

class StickerTest : public testsupport::MatchScreenFixture {
 protected:
  // Coins and unlock flag are stored before the match boots, and the sticker panel is left open
  // for the test.
  void BootWithCoins(int coins, bool unlocked = true) {
    Boot("Launcher");
    Prefs().SetInt("Coins", coins);
    if (unlocked) Prefs().SetInt("GifNum4Unlocked", 1);
    TearDown();
    BootMatch(kOnline);
    Tap("emogjchatbtn");
  }
  GifScript& Mine() {
    // The sticker is hidden except during a send, so the search passes true to find it while
    // inactive as well.
    auto* gif = game_->engine().scenes.FindObjectOfType<GifScript>(true);
    EXPECT_NE(gif, nullptr);
    return *gif;
  }
  void PressHeart() {
    // An accepted send closes the panel and a refused one leaves it open, so it is opened only
    // when needed.
    if (!IsActive("emogiChatPanel")) Tap("emogjchatbtn");
    Tap(kHeartButton);
  }
};

TEST_F(StickerTest, TheButtonShowsItsPriceAndItsLock) {
  // The locked case comes first: BootWithCoins can set the unlock flag but never clears it.
  BootWithCoins(0, false);
  EXPECT_EQ(Text("emogiChatPanel/Gif4/Price"), "100");
  EXPECT_TRUE(IsActive("emogiChatPanel/Gif4/Lock"));
  TearDown();
  BootWithCoins(0, true);
  EXPECT_FALSE(IsActive("emogiChatPanel/Gif4/Lock"));
}

struct RefusalCase : testsupport::NamedCase {
  int coins;
  bool unlocked;
  const char* message;
};

class StickerRefusalTest : public StickerTest, public ::testing::WithParamInterface<RefusalCase> {};

TEST_P(StickerRefusalTest, ARefusedStickerLeavesTheCoinsAlone) {
  const RefusalCase& c = GetParam();
  BootWithCoins(c.coins, c.unlocked);
  Tap(kHeartButton);
  EXPECT_EQ(Text("NativeToast"), c.message);
  EXPECT_EQ(Pref("Coins"), c.coins);
  EXPECT_FALSE(IsActive("GifScript"));
  EXPECT_TRUE(IsActive("emogiChatPanel"));
}

// Each case breaks one condition only: 99 coins with the sticker unlocked, or plenty of coins with
// it locked.
INSTANTIATE_TEST_SUITE_P(
    Refusals, StickerRefusalTest,
    ::testing::Values(
        RefusalCase{{"one coin short"}, kHeartPrice - 1, true, "Coins Not Enough, Buy From Store"},
        RefusalCase{{"locked"}, 1000, false, "Unlock This Gif From Shop!"}),
    testsupport::CaseName());

TEST_F(StickerTest, TheExactPriceSendsTheStickerAcrossTheBoard) {
  BootWithCoins(kHeartPrice);
  Tap(kHeartButton);
  EXPECT_EQ(Pref("Coins"), 0);
  EXPECT_FALSE(IsActive("emogiChatPanel"));
  ASSERT_TRUE(IsActive("GifScript"));
  EXPECT_EQ(SpriteOf(Mine().gameObject().GetComponent<engine::Image>()), "chat/gif/4");
  const engine::Vec2 start = Mine().gameObject().rect().anchoredPosition;
  Advance(1.6);
  // Compared exactly, so the flight must end on FinalPosition itself and not merely near it.
  EXPECT_EQ(Mine().gameObject().rect().anchoredPosition.x, Mine().FinalPosition.x);
  EXPECT_NE(start.x, Mine().FinalPosition.x);
  EXPECT_EQ(Mine().animator->CurrentState(), "Heart");
  EXPECT_TRUE(Mine().animator->IsPlaying());
  Advance(3);
  EXPECT_FALSE(IsActive("GifScript"));
  EXPECT_FALSE(Mine().IsPlayingGif);
}

TEST_F(StickerTest, ASecondPressWaitsDuringTheFlightAndTheAnimationAndPaysNothing) {
  BootWithCoins(1000);
  PressHeart();
  EXPECT_EQ(Pref("Coins"), 1000 - kHeartPrice);
  // The values are steps, not moments: the presses come 0.5 and then 2.0 after the send.
  for (double at : {0.5, 1.5}) {  // in flight, then landed and playing
    Advance(at == 0.5 ? 0.5 : 1.5);
    PressHeart();
    EXPECT_EQ(Text("NativeToast"), "Wait for Gif to Finish") << at;
    EXPECT_EQ(Pref("Coins"), 1000 - kHeartPrice) << at;
  }
  // Now 5.0 after the send, past the end of the animation, so the sticker is free again.
  Advance(3);
  PressHeart();
  EXPECT_EQ(Pref("Coins"), 1000 - 2 * kHeartPrice) << "every accepted send pays again";
}

}  // namespace
