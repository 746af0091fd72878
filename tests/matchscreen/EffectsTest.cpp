// The match screen's small effects: the blinking object and colour, the spin.
#include <gtest/gtest.h>

#include "engine/Image.h"
#include "matchscreen/ColorChanger.h"
#include "matchscreen/RotateObject.h"
#include "matchscreen/imageChanger.h"
#include "support/GameHarness.h"

namespace {

// Builds small objects under a root of its own in the launcher's scene, gives them the effect
// components and steps frames to see what changes. Times are read from the engine's clock, and
// checks sit just before or after a whole second so that frame length does not matter.
class EffectsTest : public testsupport::GameHarness {
 protected:
  void SetUp() override {
    Boot("Launcher");
    root_ = &game_->engine().scenes.activeScene()->CreateRoot("Effects");
  }

  double Now() { return game_->engine().time.time(); }
  // Runs whole frames, so the clock stops at or just past the target. The tiny tolerance keeps
  // rounding in the summed frame times from costing an extra frame.
  void AdvanceTo(double time) {
    while (Now() < time - 1e-9) Frame();
  }

  engine::GameObject* root_ = nullptr;
};

TEST_F(EffectsTest, ABlinkingObjectShowsAfterASecondAndRestartsOnActivation) {
  engine::GameObject& blinker = root_->AddChild("Blinker");
  engine::GameObject& target = root_->AddChild("Target");
  target.SetActive(false);
  // Set up while inactive, as a scene is built, so the component starts with its target.
  blinker.SetActive(false);
  blinker.AddComponent<imageChanger>().obj = &target;
  blinker.SetActive(true);
  // The rhythm counts from activation, so the start is taken here and not when the component was
  // added.
  const double start = Now();
  AdvanceTo(start + 0.95);
  EXPECT_FALSE(target.activeSelf());
  AdvanceTo(start + 1.05);
  EXPECT_TRUE(target.activeSelf());
  AdvanceTo(start + 2.05);
  EXPECT_FALSE(target.activeSelf());
  // Half way through a hidden second. Had the old rhythm gone on, the target would show 0.5 s
  // after the restart and the check at 0.95 s would fail.
  AdvanceTo(start + 2.5);
  blinker.SetActive(false);
  blinker.SetActive(true);
  const double restart = Now();
  AdvanceTo(restart + 0.95);
  EXPECT_FALSE(target.activeSelf()) << "the rhythm starts afresh";
  AdvanceTo(restart + 1.05);
  EXPECT_TRUE(target.activeSelf());
}

TEST_F(EffectsTest, ABlinkingColourAlternatesEverySecondAndASpinTurnsEveryFrame) {
  engine::GameObject& bulb = root_->AddChild("Bulb");
  auto& image = bulb.AddComponent<engine::Image>();
  auto& changer = bulb.AddComponent<ColorChanger>();
  changer.color1 = engine::Color::Rgb(0xff0000);
  changer.color2 = engine::Color::Rgb(0x00ff00);
  auto& spin = bulb.AddComponent<RotateObject>();
  spin.speed = 2;
  // The first colour is due after one second and the second after two; the extra 0.05 s carries
  // both checks past the change.
  Advance(1.05);
  EXPECT_EQ(image.color, changer.color1);
  Advance(1);
  EXPECT_EQ(image.color, changer.color2);
  const float turned = bulb.rect().localRotation;
  // One frame adds the speed itself, 2, not a share scaled by the frame's duration.
  Frame();
  EXPECT_FLOAT_EQ(bulb.rect().localRotation, turned + 2);
}

}  // namespace
