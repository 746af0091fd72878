// Toasts over everything, on real time, one at a time.
#include <gtest/gtest.h>

#include "engine/Engine.h"
#include "platform/AdvertPanel.h"
#include "platform/HouseAdNetwork.h"
#include "platform/Toast.h"
#include "support/GameHarness.h"

namespace platform {
namespace {

// Boots the Launcher scene for each test, so toasts appear over a running game.
class ToastTest : public testsupport::GameHarness {
 protected:
  void SetUp() override { Boot("Launcher"); }

  // Returns the middle of the object's canvas bounds, so places can be compared whatever size the
  // toast takes from its text. The object is used without a check, so it has to exist when this is
  // called.
  engine::Vec2 Centre(const std::string& path) {
    const engine::Rect bounds = driver_->Find(path).object->CanvasBounds();
    return {bounds.x + bounds.width / 2, bounds.y + bounds.height / 2};
  }
};

TEST_F(ToastTest, AToastShowsItsTextAtItsPlaceForItsTimeEvenWhilePaused) {
  enum class Kind { kDefault, kPlaced, kNative };
  struct Case {
    Kind kind;
    const char* name;
    engine::Vec2 centre;
    double seconds;
  };
  const Case cases[] = {
      {Kind::kDefault, "Toast", {540, 240}, 2},
      {Kind::kPlaced, "Toast", {540, 960}, 3},
      {Kind::kNative, "NativeToast", {540, 420}, 3.5},
  };
  // At time scale zero the scaled clock stands still, so a toast counted on it would never go
  // away. The loop below passes only if toasts run on real time.
  game_->engine().time.setTimeScale(0);
  for (const Case& c : cases) {
    SCOPED_TRACE(c.seconds);
    const std::string text = "Hello from the toast";
    if (c.kind == Kind::kDefault) Toast::Show(text);
    if (c.kind == Kind::kPlaced) Toast::Show(text, 3, {540, 960});
    if (c.kind == Kind::kNative) Toast::ShowNative(text);
    Frame();
    ASSERT_TRUE(IsActive(c.name));
    EXPECT_EQ(Text(c.name), text);
    EXPECT_NEAR(Centre(c.name).x, c.centre.x, 0.5);
    EXPECT_NEAR(Centre(c.name).y, c.centre.y, 0.5);
    // The two advances bracket the end. A two-second toast must still show after 1.9 seconds and
    // be gone after 2.05.
    Advance(c.seconds - 0.1);
    EXPECT_TRUE(IsActive(c.name));
    Advance(0.15);
    EXPECT_FALSE(IsActive(c.name));
  }
}

TEST_F(ToastTest, ANewToastReplacesTheOldAndRunsItsOwnTime) {
  Toast::Show("first");
  Advance(1.5);
  Toast::ShowNative("second");
  Frame();
  EXPECT_FALSE(IsActive("Toast"));
  EXPECT_EQ(Text("NativeToast"), "second");
  Toast::Show("third");
  Frame();
  EXPECT_FALSE(IsActive("NativeToast"));
  EXPECT_EQ(Text("Toast"), "third");
  // More than three seconds have now passed since "first" was shown, so its timer would have
  // hidden this toast if replacing it had not ended that timer.
  Advance(1.5);
  EXPECT_TRUE(IsActive("Toast")) << "the replacement has its own two seconds";
  EXPECT_EQ(game_->engine().scenes.FindAllByName("Toast").size(), 1u);
}

TEST_F(ToastTest, AToastIsDrawnAboveAnAdvertAndLetsTapsThrough) {
  AdConfig config;
  HouseAdNetwork network(config.primary, config.rewardedSeconds);
  auto interstitial = network.CreateInterstitial();
  interstitial->LoadAd();
  Frame();
  // The toast comes first, over where the close button will be.
  Toast::Show("over the button", 2, {540, 960 + AdvertPanel::kButtonY});
  interstitial->Show();
  Frame();
  // The two centres have to coincide, otherwise the tap below would miss the toast and prove
  // nothing about taps passing through.
  EXPECT_NEAR(Centre("CloseAdButton").y, Centre("Toast").y, 0.5);
  const auto& layers = game_->engine().scenes.persistentScene().canvas();
  ASSERT_NE(layers.Find("Toasts"), nullptr);
  // The toast was shown before the advert, so its higher index does not simply follow the order of
  // the calls.
  EXPECT_GT(layers.Find("Toasts")->SiblingIndex(), layers.Find("Adverts")->SiblingIndex());
  EXPECT_EQ(layers.Find("Toasts"), layers.Children().back().get());
  Tap("CloseAdButton");
  Frame();
  EXPECT_FALSE(driver_->Find("InterstitialPanel").object);
}

}  // namespace
}  // namespace platform
