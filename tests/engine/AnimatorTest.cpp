/*
 * Checks how an animator turns keyframe tracks into positions, scales, rotations, alphas and
 * active flags. The fixture builds a host with the animator and a child carrying a graphic and a
 * canvas group, with a further object below it. Tracks name their target by its path from the
 * host, and the empty path is the host itself. Tests add states, play one and step the engine by
 * hand, so no real time passes. The steps are binary fractions that add up without rounding, which
 * allows exact comparisons.
 */
#include <gtest/gtest.h>

#include "engine/Animator.h"
#include "engine/CanvasGroup.h"
#include "engine/Engine.h"
#include "engine/Graphic.h"

namespace engine {
namespace {

// Graphic leaves Draw to its subclasses. The tests need only the colour, so this one paints
// nothing.
class PlainGraphic : public Graphic {
 public:
  void Draw(Painter&, const Affine&, const Rect&, float) override {}
};

class AnimatorTest : public ::testing::Test {
 protected:
  // The pointers are filled in when the scene is built, so they are usable only after the load and
  // the zero-length frame, which starts the objects without moving time.
  void SetUp() override {
    engine.scenes.Register("S", [this](Scene& s) {
      host = &s.CreateRoot("Host");
      animator = &host->AddComponent<Animator>();
      child = &host->AddChild("Child");
      image = &child->AddComponent<PlainGraphic>();
      group = &child->AddComponent<CanvasGroup>();
      spark = &child->AddChild("Spark");
    });
    engine.scenes.LoadScene("S");
    engine.Frame(0);
  }
  void Run(double seconds, double dt = 0.125) {
    // The small margin keeps a rounding error from adding a step. A length that is no multiple of
    // dt is rounded up: Run(0.3) takes three steps and advances 0.375 s.
    for (double t = 0; t < seconds - 1e-9; t += dt) engine.Frame(dt);
  }
  // A one-second slide of the host from x = 0 to x = 100.
  static AnimatorState Slide(bool loop) {
    AnimatorState state(1, loop);
    state.AnchorPos("", {{0, {0, 0}}, {1, {100, 0}}});
    return state;
  }
  float X() const { return host->rect().anchoredPosition.x; }

  Engine engine{1};
  GameObject* host = nullptr;
  GameObject* child = nullptr;
  GameObject* spark = nullptr;
  Animator* animator = nullptr;
  PlainGraphic* image = nullptr;
  CanvasGroup* group = nullptr;
};

TEST_F(AnimatorTest, TracksSampleTheirKeyframesWithEases) {
  AnimatorState state(1);
  state.AnchorPos("", {{0, {0, 0}}, {1, {100, -50}}})
      .Scale("Child", {{0, {1, 1}, Ease::InQuad}, {1, {3, 3}}})
      .Rotation("Child", {{1, 90}, {0.5f, 0}})  // keys are sorted by time
      .GraphicAlpha("Child", {{0, 1}, {1, 0}})
      .GroupAlpha("Child", {{0, 0}, {0.5f, 1}});
  animator->AddState("Show", std::move(state));
  // No key holds 33, so reading 0 right after Play proves that the state was applied without
  // waiting for a frame.
  child->rect().localRotation = 33;
  animator->Play("Show");
  EXPECT_EQ(child->rect().localRotation, 0)
      << "the first frame shows at once; before the first key holds it";
  EXPECT_EQ(group->alpha, 0);
  Run(0.5);
  EXPECT_EQ(host->rect().anchoredPosition, (Vec2{50, -25}));
  EXPECT_EQ(child->rect().localScale, (Vec2{1.5f, 1.5f}))
      << "InQuad from the first key: 1 + 2 * 0.25";
  EXPECT_EQ(child->rect().localRotation, 0);
  // Halfway from 1 to 0 the alpha is 0.5, and 0.5 * 255 = 127.5 is rounded up to 128.
  EXPECT_EQ(image->color.a, 128);
  // The last key of this track is at 0.5; after it the track holds its value until the state ends.
  EXPECT_EQ(group->alpha, 1);
  Run(0.25);
  // Time 0.75 is midway between the keys at 0.5 and 1, so the rotation is midway between 0 and 90.
  EXPECT_FLOAT_EQ(child->rect().localRotation, 45);
  EXPECT_TRUE(animator->IsPlaying());
  // Takes the clock to 1.125, past the length of 1, so the checks below also show that the time is
  // held at 1 and the last keys are applied.
  Run(0.375);
  EXPECT_FALSE(animator->IsPlaying()) << "a state without a loop ends at its length";
  EXPECT_EQ(animator->StateTime(), 1);
  EXPECT_EQ(host->rect().anchoredPosition, (Vec2{100, -50}));
  EXPECT_EQ(image->color.a, 0);
  EXPECT_EQ(animator->CurrentState(), "Show");
}

TEST_F(AnimatorTest, LoopingStatesWrapAndPlayRestartsFromZero) {
  animator->AddState("Loop", Slide(true));
  animator->Play("Loop");
  Run(2.25);
  // 2.25 s in a one-second loop leaves 0.25, which is x = 25.
  EXPECT_FLOAT_EQ(X(), 25);
  EXPECT_TRUE(animator->IsPlaying());
  animator->Play("Loop");
  EXPECT_EQ(X(), 0);
  Run(0.5);
  EXPECT_FLOAT_EQ(X(), 50);
  animator->Stop();
  Run(0.5);
  EXPECT_FLOAT_EQ(X(), 50) << "stopped: the values stay as last written";
  EXPECT_FALSE(animator->IsPlaying());
  EXPECT_EQ(animator->CurrentState(), "Loop");
}

TEST_F(AnimatorTest, ActiveTracksStepWithoutBlending) {
  AnimatorState blink(1, true);
  blink.Active("Child/Spark", {{0, true}, {0.5f, false}, {0.75f, true}});
  animator->AddState("Blink", std::move(blink));
  animator->Play("Blink");
  // Each call runs on from the last, so the times add up: 0.375, 0.5, 0.625, 0.75 and 1.5. A key
  // takes effect exactly at its own time.
  const auto activeAt = [&](double seconds) {
    Run(seconds);
    return spark->activeSelf();
  };
  EXPECT_TRUE(activeAt(0.375));
  EXPECT_FALSE(activeAt(0.125)) << "0.5";
  EXPECT_FALSE(activeAt(0.125)) << "0.625";
  EXPECT_TRUE(activeAt(0.125)) << "0.75";
  EXPECT_FALSE(activeAt(0.75)) << "1.5 wraps to 0.5";
}

TEST_F(AnimatorTest, SpeedScalesAndClocksFollowTheTimeScale) {
  animator->AddState("Slide", Slide(false));
  animator->speed = 2;
  animator->Play("Slide");
  // At speed 2 a quarter of a second covers half the state.
  Run(0.25);
  EXPECT_FLOAT_EQ(X(), 50);
  engine.time.setTimeScale(0);
  Run(1);
  EXPECT_FLOAT_EQ(X(), 50) << "game time is frozen";
  animator->SetUnscaled(true);
  // Speed still applies to unscaled time: 0.125 * 2 = 0.25 more of the state, from 50 to 75.
  Run(0.125);
  EXPECT_FLOAT_EQ(X(), 75);
}

TEST_F(AnimatorTest, UnknownStatesAndVanishedObjectsAreHarmless) {
  AnimatorState state(1);
  // This state mixes a path that leads to no object, a track on the child that is destroyed midway
  // and a track without keys. It still has to run to its end.
  state.AnchorPos("Nowhere", {{0, {0, 0}}, {1, {5, 5}}}).Scale("Child", {{0, {1, 1}}, {1, {2, 2}}});
  state.Rotation("", {});
  animator->AddState("Grow", std::move(state));
  animator->AddState("Slide", Slide(false));
  animator->Play("Grow");
  Run(0.25);
  Destroy(*child);
  Run(1);
  EXPECT_FALSE(animator->IsPlaying());
  animator->Play("NoSuchState");
  // A name that was never added leaves the current state in place and does not clear it.
  EXPECT_EQ(animator->CurrentState(), "Grow");
  EXPECT_FALSE(animator->HasState("NoSuchState"));
  animator->Play("Slide");
  Run(0.5);
  EXPECT_FLOAT_EQ(X(), 50);
  animator->AddState("Slide", Slide(true));
  EXPECT_FALSE(animator->IsPlaying()) << "replacing the playing state stops it";
}

}  // namespace
}  // namespace engine
