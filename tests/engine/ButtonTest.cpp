// Button clicks through the real pointer path: taps, drags, interactability and press feedback.
#include <gtest/gtest.h>

#include "HeadlessUi.h"
#include "engine/Button.h"
#include "engine/CanvasGroup.h"
#include "engine/Image.h"

namespace engine {
namespace {

using testing::HeadlessUi;

// Each test starts with a green box whose corner is (300, 800) and size 480 by 160. It covers x
// 300..780 and y 800..960, which puts kCentre at its exact middle.
class ButtonTest : public ::testing::Test {
 protected:
  ButtonTest()
      : object(ui.Box("Play", {300, 800, 480, 160})),
        image(object.AddComponent<Image>()),
        button(object.AddComponent<Button>()) {
    image.color = Color::Rgb(0x40c040);
    button.onClick.AddListener([this] { ++clicks; });
    ui.Frame();
  }

  static constexpr Vec2 kCentre{540, 880};
  int clicks = 0;  // before the bed, which may still call listeners as it goes
  HeadlessUi ui;
  GameObject& object;
  Image& image;
  Button& button;
};

TEST_F(ButtonTest, PressAndReleaseClicks) {
  ui.Tap(kCentre);
  EXPECT_EQ(clicks, 1);
  ui.input.Push(PointerDown{kCentre});
  ui.Frame();
  EXPECT_EQ(clicks, 1) << "the click comes with the release";
  // The offset (8, -5) is about 9.4 units long, short enough not to become a drag.
  ui.input.Push(PointerUp{kCentre + Vec2{8, -5}});
  ui.Frame();
  EXPECT_EQ(clicks, 2) << "a small wobble is still a click";
}

TEST_F(ButtonTest, DraggingOffOrAcrossItIsNoClick) {
  // The first drag ends at (640, 880), still inside the right edge at 780, so the movement itself
  // cancels the click. The second ends well outside the button.
  ui.Drag(kCentre, kCentre + Vec2{100, 0});
  ui.Drag(kCentre, {100, 100});
  EXPECT_EQ(clicks, 0);
}

TEST_F(ButtonTest, NotInteractableItselfOrUnderAGroupIgnoresClicks) {
  button.interactable = false;
  ui.Tap(kCentre);
  EXPECT_EQ(clicks, 0);
  EXPECT_EQ(image.stateTint, button.disabledColor);

  button.interactable = true;
  GameObject& dialog = ui.Box("Dialog", {0, 0, 1080, 1920});
  object.SetParent(dialog);
  auto& group = dialog.AddComponent<CanvasGroup>();
  group.interactable = false;
  ui.Tap(kCentre);
  EXPECT_EQ(clicks, 0);
  // The button's own flag has been true since before the re-parenting, so the tap ignored above
  // was blocked by the group alone.
  group.interactable = true;
  ui.Tap(kCentre);
  EXPECT_EQ(clicks, 1);
  EXPECT_EQ(image.stateTint, button.normalColor);
}

TEST_F(ButtonTest, HeldDownItDarkensAndShrinksThenComesBack) {
  ui.input.Push(PointerDown{kCentre});
  ui.Frame();
  EXPECT_TRUE(button.IsPressed());
  EXPECT_EQ(image.stateTint, button.pressedColor);
  EXPECT_EQ(object.rect().localScale, (Vec2{0.95f, 0.95f}));
  const Color drawn = ui.PixelAt(kCentre);
  // The scene colour 0x40c040 has green 0xc0, and the middle stays covered at scale 0.95, so a
  // lower green must come from the tint.
  EXPECT_LT(drawn.g, 0xc0) << "the drawn colour is darker";
  ui.input.Push(PointerUp{kCentre});
  ui.Frame();
  EXPECT_FALSE(button.IsPressed());
  EXPECT_EQ(image.stateTint, button.normalColor);
  EXPECT_EQ(object.rect().localScale, (Vec2{1, 1}));
  EXPECT_EQ(image.color, Color::Rgb(0x40c040)) << "the scene's colour is untouched";
}

TEST_F(ButtonTest, ListenersCanBeRemoved) {
  int other = 0;
  button.onClick.AddListener([&other] { ++other; });
  ui.Tap(kCentre);
  // This drops the fixture's listener as well as the one added here, so both counters stay at 1
  // after the second tap.
  button.onClick.RemoveAllListeners();
  ui.Tap(kCentre);
  EXPECT_EQ(clicks, 1);
  EXPECT_EQ(other, 1);
}

}  // namespace
}  // namespace engine
