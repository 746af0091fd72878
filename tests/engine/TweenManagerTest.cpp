/*
 * Checks the easing curves as plain functions, then the tweens and sequences that an engine plays
 * with them. A test gets tweens from the manager, steps the engine by hand and compares the
 * object's values, the log of callbacks or the handle's IsActive. Values under way are compared
 * with a tolerance, but end values mostly exactly, since a tween must land on its goal and not
 * near it. The expected numbers follow from the timelines, so a change to a duration, delay or
 * step means working them out again.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/CanvasGroup.h"
#include "engine/Engine.h"
#include "engine/Graphic.h"
#include "engine/TweenManager.h"

namespace engine {
namespace {

// A Graphic that draws nothing; the fade and colour tests need just its color.
class PlainGraphic : public Graphic {
 public:
  void Draw(Painter&, const Affine&, const Rect&, float) override {}
};

void ExpectNear(Vec2 actual, Vec2 expected, float tolerance = 1e-3f) {
  EXPECT_NEAR(actual.x, expected.x, tolerance);
  EXPECT_NEAR(actual.y, expected.y, tolerance);
}

TEST(EaseTest, EveryCurveStartsAtZeroAndEndsAtOne) {
  // Counts through the enum by value, so its values must run from 0 without gaps and a new curve
  // is covered once kEaseCount includes it.
  for (int i = 0; i < kEaseCount; ++i) {
    const Ease ease = static_cast<Ease>(i);
    SCOPED_TRACE(i);
    // Exact on purpose: a raw exponential such as 1 - 2^(-10t) gives about 0.99902 at t = 1, which
    // would leave a tween short of its goal.
    EXPECT_EQ(Evaluate(ease, 0), 0.0f);
    EXPECT_EQ(Evaluate(ease, 1), 1.0f);
    // And it gets there continuously: a curve mapped to the wrong equation jumps.
    EXPECT_NEAR(Evaluate(ease, 1e-6f), 0.0f, 0.01f);
    EXPECT_NEAR(Evaluate(ease, 1 - 1e-6f), 1.0f, 0.01f);
  }
}

TEST(EaseTest, CurvesHaveTheirShapes) {
  struct Case {
    Ease ease;
    float t;
    float expected;
  };
  // Values worked out from the usual formulas: InOutQuad at 0.25 is 2 * 0.25^2 = 0.125, and InExpo
  // at 0.5 is 2^(5 - 10) = 0.03125. The in-out curves are sampled at 0.25 because they pass
  // through 0.5 at the middle, where they could not be told apart.
  const Case cases[] = {
      {Ease::Linear, 0.5f, 0.5f},         {Ease::InQuad, 0.5f, 0.25f},
      {Ease::OutQuad, 0.5f, 0.75f},       {Ease::InOutQuad, 0.25f, 0.125f},
      {Ease::InCubic, 0.5f, 0.125f},      {Ease::OutCubic, 0.5f, 0.875f},
      {Ease::InOutCubic, 0.25f, 0.0625f}, {Ease::InQuart, 0.5f, 0.0625f},
      {Ease::OutQuart, 0.5f, 0.9375f},    {Ease::InQuint, 0.5f, 0.03125f},
      {Ease::OutQuint, 0.5f, 0.96875f},   {Ease::InSine, 0.5f, 0.292893f},
      {Ease::OutSine, 0.5f, 0.707107f},   {Ease::InOutSine, 0.25f, 0.146447f},
      {Ease::InExpo, 0.5f, 0.03125f},     {Ease::OutExpo, 0.5f, 0.96875f},
      {Ease::InCirc, 0.5f, 0.133975f},    {Ease::OutCirc, 0.5f, 0.866025f},
      {Ease::InBack, 0.5f, -0.0876975f},  {Ease::OutBack, 0.5f, 1.0876975f},
      {Ease::InBounce, 0.5f, 0.234375f},  {Ease::OutBounce, 0.5f, 0.765625f},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(static_cast<int>(c.ease));
    EXPECT_NEAR(Evaluate(c.ease, c.t), c.expected, 1e-4f);
  }
}

TEST(EaseTest, BackAndElasticCurvesOvershoot) {
  // Samples 999 inner points for the lowest and highest value. Starting from 0 and 1 means a curve
  // that stays within them returns exactly {0, 1}, as InOutQuad must below.
  const auto range = [](Ease ease) {
    float low = 0, high = 1;
    for (int i = 1; i < 1000; ++i) {
      const float v = Evaluate(ease, static_cast<float>(i) / 1000);
      low = std::min(low, v);
      high = std::max(high, v);
    }
    return std::pair{low, high};
  };
  EXPECT_LT(range(Ease::InOutBack).first, -0.05f);
  EXPECT_GT(range(Ease::InOutBack).second, 1.05f);
  EXPECT_GT(range(Ease::OutBack).second, 1.05f);
  EXPECT_GT(range(Ease::OutElastic).second, 1.05f);
  EXPECT_EQ(range(Ease::InOutQuad), (std::pair{0.0f, 1.0f}));
}

class TweenManagerTest : public ::testing::Test {
 protected:
  void SetUp() override {
    engine.scenes.Register("S", [this](Scene& s) { root = &s.CreateRoot("Root"); });
    engine.scenes.LoadScene("S");
    // A frame of zero length completes the load without moving the game clock, so root is set and
    // logged times count from 0.
    engine.Frame(0);
    tweens = &Tweens();
    obj = &root->AddChild("Obj");
  }
  // Frames of an exact binary fraction of a second, so that sums of them are exact.
  void Run(double seconds, double dt = 0.125) {
    // The small slack keeps rounding in t from adding a frame when dt is not an exact fraction.
    for (double t = 0; t < seconds - 1e-9; t += dt) engine.Frame(dt);
  }
  Vec2 Pos(const GameObject* o = nullptr) const { return (o ? o : obj)->rect().anchoredPosition; }
  // A callback that notes its name and the game time.
  std::function<void()> Note(std::string name) {
    return [this, name] {
      // to_string writes six decimals, so five characters give "0.500"; from ten seconds on, a
      // decimal would be lost.
      log.push_back(name + "@" + std::to_string(engine.time.time()).substr(0, 5));
    };
  }

  Engine engine{1};
  GameObject* root = nullptr;
  GameObject* obj = nullptr;
  TweenManager* tweens = nullptr;
  std::vector<std::string> log;
};

TEST_F(TweenManagerTest, AMoveIsLinearlyHalfwayAtHalfTimeAndExactlyThereAtTheEnd) {
  obj->rect().anchoredPosition = {10, 0};
  Tween t = tweens->AnchorPos(*obj, {110.3f, -40.7f}, 1).SetEase(Ease::Linear);
  Run(0.25);
  // A quarter of the way on each axis: x covers 100.3 from its start at 10, y covers -40.7 from 0.
  ExpectNear(Pos(), {10 + 25.075f, -10.175f});
  Run(0.25);
  ExpectNear(Pos(), {60.15f, -20.35f});
  // Brings the time to 0.875, one step short of the end, so the tween must still be active.
  Run(0.375);
  EXPECT_TRUE(t.IsActive());
  Run(0.125);
  EXPECT_EQ(Pos(), (Vec2{110.3f, -40.7f})) << "the end value itself, not a near miss";
  EXPECT_FALSE(t.IsActive());
  obj->rect().anchoredPosition = {0, 0};
  Run(0.5);
  EXPECT_EQ(Pos(), (Vec2{0, 0})) << "a finished tween writes nothing more";
}

TEST_F(TweenManagerTest, StartValuesAreReadWhenTheDelayEnds) {
  tweens->AnchorPos(*obj, {100, 0}, 1).SetEase(Ease::Linear).SetDelay(0.5);
  obj->rect().anchoredPosition = {40, 0};
  Run(0.25);
  EXPECT_EQ(Pos(), (Vec2{40, 0})) << "nothing moves during the delay";
  // Moved once more within the delay. The tween must start from 60, so half a second later it is
  // at 80; a start of 0 or 40 would give 50 or 70.
  obj->rect().anchoredPosition = {60, 0};
  Run(0.25);
  EXPECT_EQ(Pos(), (Vec2{60, 0}));
  Run(0.5);
  ExpectNear(Pos(), {80, 0});
  Run(0.5);
  EXPECT_EQ(Pos(), (Vec2{100, 0}));
}

TEST_F(TweenManagerTest, LoopsRestartOrRunBackAndForth) {
  struct Case {
    LoopType type;
    float at025, at125, at200;
  };
  // At 1.25 both cases are a quarter into the second loop: Restart is again at 25, while Yoyo is
  // on its way back from 100, at 75. At 2 Restart ends on its goal and Yoyo at its start.
  for (const Case& c : {Case{LoopType::Restart, 25, 25, 100}, Case{LoopType::Yoyo, 25, 75, 0}}) {
    SCOPED_TRACE(static_cast<int>(c.type));
    obj->rect().anchoredPosition = {0, 0};
    int completions = 0;
    Tween t = tweens->AnchorPos(*obj, {100, 0}, 1)
                  .SetEase(Ease::Linear)
                  .SetLoops(2, c.type)
                  .OnComplete([&] { ++completions; });
    Run(0.25);
    EXPECT_NEAR(Pos().x, c.at025, 1e-3);
    Run(1);
    EXPECT_NEAR(Pos().x, c.at125, 1e-3);
    Run(0.75);
    EXPECT_EQ(Pos().x, c.at200);
    // OnComplete belongs to the whole run of loops, not to each pass.
    EXPECT_EQ(completions, 1);
    EXPECT_FALSE(t.IsActive());
  }
}

TEST_F(TweenManagerTest, EndlessLoopsNeverComplete) {
  int completions = 0;
  Tween t = tweens->Rotate(*obj, 100, 1)
                .SetEase(Ease::Linear)
                .SetLoops(-1, LoopType::Yoyo)
                .OnComplete([&] { ++completions; });
  // Ten full loops and a quarter. Counting from 0, loop 10 is even and runs forward, which gives
  // 25; a second later loop 11 runs back and gives 75.
  Run(10.25);
  EXPECT_TRUE(t.IsActive());
  EXPECT_NEAR(obj->rect().localRotation, 25, 1e-3);
  Run(1);
  EXPECT_NEAR(obj->rect().localRotation, 75, 1e-3) << "an odd loop runs back";
  // An endless tween can still be completed by hand, and then its callback does run.
  t.Complete();
  EXPECT_EQ(obj->rect().localRotation, 0)
      << "completing ends the loop under way, here back at the start";
  EXPECT_EQ(completions, 1);
  EXPECT_FALSE(t.IsActive());
}

TEST_F(TweenManagerTest, CallbacksRunOnceAndFinishedHandlesAreHarmless) {
  int updates = 0, completions = 0;
  Tween t = tweens->AnchorPos(*obj, {100, 0}, 1).OnUpdate([&] { ++updates; }).OnComplete([&] {
    ++completions;
  });
  Run(0.25, 0.25);
  Run(0.75, 0.25);
  // Four frames of 0.25 fill the second, and the frame that finishes the tween counts as an update
  // too.
  EXPECT_EQ(updates, 4);
  EXPECT_EQ(completions, 1);
  Run(1, 0.25);
  // From here on each call goes to a finished handle and must change nothing: no second callback,
  // no revived tween.
  t.Complete();
  t.Kill(true);
  t.SetEase(Ease::InBack).SetLoops(3);
  EXPECT_EQ(updates, 4);
  EXPECT_EQ(completions, 1);
  EXPECT_EQ(Pos(), (Vec2{100, 0}));
}

TEST_F(TweenManagerTest, CompleteJumpsToTheEndAndKillStopsSilently) {
  GameObject& other = root->AddChild("Other");
  int completions = 0;
  Tween done = tweens->AnchorPos(*obj, {100, 0}, 1).SetDelay(2).OnComplete([&] { ++completions; });
  Tween stopped = tweens->AnchorPos(other, {100, 0}, 1).SetEase(Ease::Linear).OnComplete([&] {
    ++completions;
  });
  Run(0.5);
  done.Complete();
  EXPECT_EQ(Pos(), (Vec2{100, 0})) << "a tween still in its delay starts and ends at once";
  EXPECT_EQ(completions, 1);
  // Without an argument Kill leaves the value where it is, here 50 after half a second, and skips
  // OnComplete.
  stopped.Kill();
  EXPECT_FALSE(stopped.IsActive());
  Run(1);
  ExpectNear(other.rect().anchoredPosition, {50, 0});
  EXPECT_EQ(completions, 1);
  EXPECT_EQ(tweens->ActiveCount(), 0u);
}

TEST_F(TweenManagerTest, TimeScaleZeroFreezesGameTimeButNotUnscaledTweens) {
  GameObject& menu = root->AddChild("Menu");
  tweens->AnchorPos(*obj, {100, 0}, 1).SetEase(Ease::Linear);
  Tween real = tweens->AnchorPos(menu, {100, 0}, 1).SetEase(Ease::Linear).SetUnscaled();
  Run(0.25);
  engine.time.setTimeScale(0);
  // Two real seconds pass while game time stands still. The unscaled tween needs just 0.75 more
  // and finishes; the other holds at 25 and picks up from there once the scale is back at 1.
  Run(2);
  ExpectNear(Pos(), {25, 0});
  EXPECT_EQ(Pos(&menu), (Vec2{100, 0}));
  EXPECT_FALSE(real.IsActive());
  engine.time.setTimeScale(1);
  Run(0.25);
  ExpectNear(Pos(), {50, 0});
}

TEST_F(TweenManagerTest, SequencesPlayAppendedJoinedIntervalsAndCallbacksInOrder) {
  GameObject& other = root->AddChild("Other");
  // The timeline: A runs from 0 to 1 with B joined at its start and done at 0.5; the interval
  // fills 1 to 1.5, where the callback sits; C runs from 1.5 to 2.5. B is half done at 0.25, hence
  // the scale of 1.5.
  Sequence seq =
      tweens->NewSequence(*root)
          .Append(tweens->AnchorPos(*obj, {100, 0}, 1).SetEase(Ease::Linear).OnComplete(Note("A")))
          .Join(tweens->Scale(other, 2, 0.5).SetEase(Ease::Linear).OnComplete(Note("B")))
          .AppendInterval(0.5)
          .AppendCallback(Note("callback"))
          .Append(
              tweens->AnchorPos(*obj, {100, 100}, 1).SetEase(Ease::Linear).OnComplete(Note("C")));
  seq.OnComplete(Note("sequence"));
  Run(0.25);
  ExpectNear(Pos(), {25, 0});
  ExpectNear(other.rect().localScale, {1.5f, 1.5f});
  // Time is now 1.5, the very moment C begins, so it has not moved anything yet.
  Run(1.25);
  EXPECT_EQ(Pos(), (Vec2{100, 0})) << "the last tween has not started yet";
  Run(0.5);
  ExpectNear(Pos(), {100, 50});  // it starts from where the first one left the object
  Run(0.5);
  EXPECT_EQ(Pos(), (Vec2{100, 100}));
  // C's own callback comes before the sequence's, though both fall in the same frame.
  EXPECT_EQ(log, (std::vector<std::string>{"B@0.500", "A@1.000", "callback@1.500", "C@2.500",
                                           "sequence@2.500"}));
  EXPECT_FALSE(seq.IsActive());
}

TEST_F(TweenManagerTest, SequenceLoopsReplayCallbacksAndRewind) {
  struct Case {
    LoopType type;
    float at125;
    std::vector<std::string> log;
  };
  // A callback at position 0 runs in the first frame that advances the sequence, hence 0.125. With
  // Restart, the wrap at 1 runs "end" and then "start" again in one frame. With Yoyo, "end" sits
  // at the turning point and runs once, and "start" is reached on the way back at 2.
  const Case cases[] = {
      {LoopType::Restart, 25, {"start@0.125", "end@1.000", "start@1.000", "end@2.000"}},
      {LoopType::Yoyo, 75, {"start@0.125", "end@1.000", "start@2.000"}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(static_cast<int>(c.type));
    log.clear();
    obj->rect().anchoredPosition = {0, 0};
    tweens->NewSequence(*root)
        .AppendCallback(Note("start"))
        .Append(tweens->AnchorPos(*obj, {100, 0}, 1).SetEase(Ease::Linear))
        .AppendCallback(Note("end"))
        .SetLoops(2, c.type);
    Run(1.25);
    EXPECT_NEAR(Pos().x, c.at125, 1e-3);
    // Goes 0.25 past the end at 2, so a stray extra callback would show up in the log.
    Run(1);
    EXPECT_EQ(log, c.log);
    // Sets the clock back so that the next case's log counts from 0 too.
    engine.time = Time{};
  }
}

TEST_F(TweenManagerTest, SequencesNestInSequences) {
  Sequence inner = tweens->NewSequence(*root)
                       .Append(tweens->AnchorPos(*obj, {100, 0}, 1).SetEase(Ease::Linear))
                       .AppendCallback(Note("inner"));
  // The inner sequence starts at 0.5 on the outer one's timeline, so its tween is half done at 1
  // and both callbacks fall at 1.5, the inner one first.
  Sequence outer =
      tweens->NewSequence(*root).AppendInterval(0.5).Append(inner).AppendCallback(Note("outer"));
  Run(1);
  ExpectNear(Pos(), {50, 0});
  EXPECT_TRUE(inner.IsActive());
  Run(1);
  EXPECT_EQ(log, (std::vector<std::string>{"inner@1.500", "outer@1.500"}));
  EXPECT_FALSE(inner.IsActive()) << "it ends with the sequence that holds it";
  EXPECT_FALSE(outer.IsActive());
}

TEST_F(TweenManagerTest, ARestartRewindsTweensThatShareAValue) {
  // One loop lasts 0.25 + 1 + 1 = 2.25. Both tweens move the same position, so their order matters
  // on a rewind: the first started from 0, the second from 100.
  tweens->NewSequence(*root)
      .AppendInterval(0.25)
      .Append(tweens->AnchorPos(*obj, {100, 0}, 1).SetEase(Ease::Linear))
      .Append(tweens->AnchorPos(*obj, {200, 0}, 1).SetEase(Ease::Linear))
      .SetLoops(2);
  // Half a second into the second tween: midway from 100 to 200.
  Run(1.75);
  EXPECT_NEAR(Pos().x, 150, 1e-3);
  // Reaches 2.25, the wrap. Position 0 must come out; if the second tween's start were restored
  // last, it would be 100.
  Run(0.5);
  EXPECT_EQ(Pos().x, 0) << "on the wrap, before either tween, the earlier one's start holds";
  Run(0.5);
  EXPECT_NEAR(Pos().x, 25, 1e-3);
  // Time 4 is 1.75 into the second loop, the same place as the 150 above.
  Run(1.25);
  EXPECT_NEAR(Pos().x, 150, 1e-3) << "the second keeps the start it read in the first loop";
}

TEST_F(TweenManagerTest, OnlyFreshTweensJoinSequences) {
  Tween running = tweens->AnchorPos(*obj, {100, 0}, 1).SetEase(Ease::Linear);
  Run(0.25);
  // Had the sequence taken the running tween, it would have waited for the interval to end at 2
  // instead of reaching 50 at 0.5.
  Sequence seq = tweens->NewSequence(*root).AppendInterval(2).Append(running);
  Run(0.25);
  ExpectNear(Pos(), {50, 0});  // refused: it keeps its own timing
  Run(0.5);
  EXPECT_FALSE(running.IsActive());
  EXPECT_TRUE(seq.IsActive());
  GameObject& other = root->AddChild("Other");
  // The refused tween stays on its own, so the count is the sequence plus this tween.
  seq.Append(tweens->AnchorPos(other, {100, 0}, 1));
  EXPECT_EQ(tweens->ActiveCount(), 2u) << "a started sequence takes nothing more";
}

TEST_F(TweenManagerTest, DestroyingTheTargetKillsItsTweensWithoutCallbacks) {
  // Destroying holder takes its child mover along, and with it the three tweens on mover: the
  // move, the path and the scale nested in the root's sequence. The other sequence hangs on owner
  // and ends with that.
  GameObject& holder = root->AddChild("Holder");
  GameObject& mover = holder.AddChild("Mover");
  GameObject& owner = root->AddChild("Owner");
  int updates = 0;
  Tween direct =
      tweens->AnchorPos(mover, {100, 0}, 1).OnUpdate([&] { ++updates; }).OnComplete(Note("direct"));
  tweens->Path(mover, {{0, 100}, {100, 100}}, 1).OnComplete(Note("path"));
  Sequence rootSequence = tweens->NewSequence(*root)
                              .Append(tweens->Scale(mover, 2, 1).OnComplete(Note("nested")))
                              .AppendCallback(Note("rootSequence"));
  Sequence ownerSequence =
      tweens->NewSequence(owner).AppendInterval(1).AppendCallback(Note("ownerSequence"));
  // Taken while mover is alive, since the reference must not be used after the object is gone; the
  // token can still tell that it went.
  const auto moverLife = mover.LifeToken();
  Run(0.5);
  const int updatesBefore = updates;
  Destroy(holder);
  Destroy(owner);
  Run(1);
  EXPECT_TRUE(moverLife.expired());
  EXPECT_EQ(updates, updatesBefore);
  EXPECT_FALSE(direct.IsActive());
  EXPECT_FALSE(ownerSequence.IsActive());
  EXPECT_EQ(log, std::vector<std::string>{"rootSequence@1.000"})
      << "the root's sequence carries on without the mover";
  EXPECT_EQ(tweens->ActiveCount(), 0u);
  // Even calls that ask for completion run no callback on handles whose target is gone.
  direct.Kill(true);
  ownerSequence.Complete();
  EXPECT_EQ(log.size(), 1u);
}

TEST_F(TweenManagerTest, KillAllEndsTheTweensOfOneObjectOnly) {
  GameObject& other = root->AddChild("Other");
  tweens->AnchorPos(*obj, {100, 0}, 1).OnComplete(Note("a"));
  tweens->Rotate(*obj, 90, 1);
  Sequence seq =
      tweens->NewSequence(*root).Append(tweens->Scale(*obj, 2, 1)).AppendCallback(Note("sequence"));
  tweens->AnchorPos(other, {100, 0}, 1).SetEase(Ease::Linear);
  Run(0.5);
  // Three: the move, the rotation and the scale inside the sequence. The sequence itself belongs
  // to root, so it is not counted and still reaches its callback at 1.
  EXPECT_EQ(tweens->KillAll(*obj), 3);
  // A copy, not a reference, so it keeps the values from the moment of the kill.
  const RectTransform before = obj->rect();
  Run(1);
  EXPECT_EQ(obj->rect().anchoredPosition, before.anchoredPosition);
  EXPECT_EQ(obj->rect().localScale, before.localScale);
  EXPECT_EQ(obj->rect().localRotation, before.localRotation);
  EXPECT_EQ(other.rect().anchoredPosition, (Vec2{100, 0}));
  EXPECT_EQ(log, std::vector<std::string>{"sequence@1.000"});
  EXPECT_EQ(tweens->KillAll(*obj, true), 0);
}

TEST_F(TweenManagerTest, PathsVisitTheirPointsInOrder) {
  for (PathType type : {PathType::Linear, PathType::CatmullRom}) {
    SCOPED_TRACE(static_cast<int>(type));
    obj->rect().anchoredPosition = {0, 0};
    // The start at (0, 0) and three points make three segments of length 100, one second each.
    tweens->Path(*obj, {{100, 0}, {100, 100}, {0, 100}}, 3, type).SetEase(Ease::Linear);
    std::vector<Vec2> seen;
    for (int i = 0; i < 24; ++i) {
      engine.Frame(0.125);
      // Frame i ends at (i + 1) / 8 seconds, so the corners are at indices 7, 15 and 23 and the
      // segment middles at 3 and 11.
      seen.push_back(Pos());
    }
    ExpectNear(seen[7], {100, 0});
    ExpectNear(seen[15], {100, 100});
    EXPECT_EQ(seen[23], (Vec2{0, 100}));
    const Vec2 midway = seen[11];  // halfway along the middle segment
    if (type == PathType::Linear) {
      ExpectNear(midway, {100, 50});
      ExpectNear(seen[3], {50, 0});
    } else {
      // The points before and after this segment both lie at x = 0, which bends the curve outward
      // past 100; by symmetry y is still 50 at the middle.
      EXPECT_GT(midway.x, 100.5f) << "the smooth curve bulges out between the corners";
      EXPECT_NEAR(midway.y, 50, 1e-3);
    }
  }
}

TEST_F(TweenManagerTest, MoveReachesACanvasPointThroughItsParentsMapping) {
  GameObject& parent = root->AddChild("Parent");
  // The parent is shifted, turned and doubled in size, so the goal cannot simply be written to the
  // child's position. The check maps the child's origin back to the canvas, with a wider tolerance
  // for the rounding of both mappings.
  parent.rect().Place({0, 0}, {200, 300}, {100, 100});
  parent.rect().localRotation = 90;
  parent.rect().localScale = {2, 2};
  GameObject& child = parent.AddChild("Child");
  child.rect().anchoredPosition = {10, 10};
  const Vec2 goal{540, 960};
  tweens->Move(child, goal, 1);
  Run(1);
  ExpectNear(child.LocalToCanvas().Apply({0, 0}), goal, 1e-2f);
}

TEST_F(TweenManagerTest, ScaleRotationFadesAndColoursReachTheirValues) {
  auto& image = obj->AddComponent<PlainGraphic>();
  auto& group = obj->AddComponent<CanvasGroup>();
  GameObject& tinted = root->AddChild("Tinted");
  auto& tint = tinted.AddComponent<PlainGraphic>();
  tint.color = {0, 0, 0, 255};
  // Copies of the handles are enough here: SetEase acts on the tween behind the handle.
  for (Tween t : {tweens->Scale(*obj, 2, 1), tweens->Rotate(*obj, 90, 1), tweens->Fade(image, 0, 1),
                  tweens->Fade(group, 0.25f, 1), tweens->ColorTo(tint, {100, 200, 50, 0}, 1)}) {
    t.SetEase(Ease::Linear);
  }
  Run(0.5);
  ExpectNear(obj->rect().localScale, {1.5f, 1.5f});
  EXPECT_NEAR(obj->rect().localRotation, 45, 1e-3);
  // Half of 255 is 127.5, which rounds up to 128; the tint's alpha does the same on its way down
  // to 0.
  EXPECT_EQ(image.color.a, 128);
  EXPECT_NEAR(group.alpha, 0.625f, 1e-5);
  EXPECT_EQ(tint.color, (Color{50, 100, 25, 128}));
  Run(0.5);
  EXPECT_EQ(obj->rect().localScale, (Vec2{2, 2}));
  EXPECT_EQ(obj->rect().localRotation, 90);
  EXPECT_EQ(image.color, (Color{255, 255, 255, 0}));
  EXPECT_EQ(group.alpha, 0.25f);
  EXPECT_EQ(tint.color, (Color{100, 200, 50, 0}));
}

TEST_F(TweenManagerTest, ValuesSnappingAndFrom) {
  std::vector<float> plain, snapped;
  tweens->Value(*obj, 0, 10, 1, [&](float v) { plain.push_back(v); }).SetEase(Ease::Linear);
  // Snapping rounds each value passed on, so 2.5 becomes 3 and 7.5 becomes 8.
  tweens->Value(*obj, 0, 10, 1, [&](float v) { snapped.push_back(v); })
      .SetEase(Ease::Linear)
      .SetSnapping();
  // Runs from 100 back to 0, the position it has now, so a quarter of the way in it is at 75.
  tweens->AnchorPos(*obj, {100, 0}, 1).SetEase(Ease::Linear).From();
  Run(0.25, 0.25);
  EXPECT_EQ(Pos(), (Vec2{75, 0})) << "From runs from the given value back to the current one";
  Run(0.75, 0.25);
  EXPECT_EQ(plain, (std::vector<float>{2.5f, 5, 7.5f, 10}));
  EXPECT_EQ(snapped, (std::vector<float>{3, 5, 8, 10}));
  EXPECT_EQ(Pos(), (Vec2{0, 0}));
}

TEST_F(TweenManagerTest, HandlesOutliveTheManager) {
  Tween tween;
  Sequence sequence;
  EXPECT_FALSE(tween.IsActive());
  {
    // While this engine lives, Tweens() gives its manager and not the fixture's. The handles are
    // declared outside the block so that they are still there after the manager is gone.
    Engine inner{2};
    GameObject loose("Loose");
    tween = Tweens().AnchorPos(loose, {1, 1}, 1);
    sequence = Tweens().NewSequence(loose).AppendInterval(1);
    EXPECT_TRUE(tween.IsActive());
    EXPECT_NE(&Tweens(), tweens) << "each engine has its own manager";
  }
  EXPECT_FALSE(tween.IsActive());
  // With no manager left these calls do nothing, but they still return a handle, so chains go on
  // working.
  tween.SetEase(Ease::InQuad).Kill(true);
  sequence.Append(tween).Complete();
  EXPECT_FALSE(sequence.IsActive());
}

}  // namespace
}  // namespace engine
