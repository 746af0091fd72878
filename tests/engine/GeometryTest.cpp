/*
 * Checks the numeric groundwork of the engine: layout of nested rectangles, affine transforms and
 * random draws. The layout test builds a scene, runs one frame and compares canvas bounds with
 * hand-worked values, while the others call the types directly. Seeds are fixed, so the random
 * tests give the same result on each run.
 */
#include <gtest/gtest.h>

#include "engine/Engine.h"

namespace engine {
namespace {

void ExpectRect(const Rect& r, float x, float y, float w, float h) {
  EXPECT_NEAR(r.x, x, 1e-3);
  EXPECT_NEAR(r.y, y, 1e-3);
  EXPECT_NEAR(r.width, w, 1e-3);
  EXPECT_NEAR(r.height, h, 1e-3);
}

TEST(RectTransformTest, AnchorsPivotsAndNesting) {
  Engine engine;
  engine.scenes.Register("S", [](Scene& s) {
    auto& panel = s.CreateRoot("Panel");
    panel.rect().Stretch(40);
    // The panel's far corner is (1040, 1880). The box's own top right corner sits 10 units in from
    // it, at (1030, 1870), and its size is then taken off.
    panel.AddChild("TopRight").rect().Place({1, 1}, {-10, -10}, {100, 50});
    auto& centred = panel.AddChild("Centred");
    centred.rect().Place({0.5f, 0.5f}, {0, 100}, {200, 200});
    // Scaling works about the centre (540, 1060), so 200 units become 400 and the left edge lands
    // at 340. The stretched child inherits the same bounds.
    centred.rect().localScale = {2, 2};
    centred.AddChild("Fill").rect().Stretch();
  });
  engine.scenes.LoadScene("S");
  engine.Frame(0);
  GameObject& canvas = engine.scenes.activeScene()->canvas();
  ExpectRect(canvas.Find("Panel")->CanvasBounds(), 40, 40, 1000, 1840);
  ExpectRect(canvas.Find("Panel/TopRight")->CanvasBounds(), 1040 - 10 - 100, 1880 - 10 - 50, 100,
             50);
  ExpectRect(canvas.Find("Panel/Centred")->CanvasBounds(), 540 - 200, 960 + 100 - 200, 400, 400);
  ExpectRect(canvas.Find("Panel/Centred/Fill")->CanvasBounds(), 540 - 200, 960 + 100 - 200, 400,
             400);
}

TEST(RectTransformTest, RotationTurnsCounterClockwiseAndInvertsExactly) {
  // The rightmost factor applies first: (1, 0) scales to (2, 0), turns to (0, 2) and moves to (10,
  // 22).
  const Affine m = Affine::Translate({10, 20}) * Affine::RotateDegrees(90) * Affine::Scale({2, 2});
  const Vec2 p = m.Apply({1, 0});
  EXPECT_NEAR(p.x, 10, 1e-4);
  EXPECT_NEAR(p.y, 22, 1e-4);
  const Vec2 back = m.Inverse().Apply(p);
  EXPECT_NEAR(back.x, 1, 1e-4);
  EXPECT_NEAR(back.y, 0, 1e-4);
}

TEST(RandomTest, WholeNumberRangesIncludeBothEnds) {
  Random random(11);
  bool sawMin = false, sawMax = false;
  // With eight possible values, 2000 draws make missing either end practically impossible.
  for (int i = 0; i < 2000; ++i) {
    const int v = random.Range(4, 11);
    ASSERT_GE(v, 4);
    ASSERT_LE(v, 11);
    sawMin |= v == 4;
    sawMax |= v == 11;
  }
  EXPECT_TRUE(sawMin && sawMax);
}

TEST(RandomTest, EmptyAndReversedRangesAreSafe) {
  Random random(1);
  EXPECT_EQ(random.Range(5, 5), 5);
  EXPECT_FLOAT_EQ(random.Range(2.5f, 2.5f), 2.5f);
  // Reversed bounds must still give a value from 3 to 9.
  const int v = random.Range(9, 3);
  EXPECT_GE(v, 3);
  EXPECT_LE(v, 9);
}

TEST(RandomTest, TheSameSeedReplaysTheSameDraws) {
  Random a(99), b(99), c(100);
  std::vector<int> da, db, dc;
  for (int i = 0; i < 20; ++i) {
    da.push_back(a.Range(1, 6));
    db.push_back(b.Range(1, 6));
    dc.push_back(c.Range(1, 6));
  }
  EXPECT_EQ(da, db);
  EXPECT_NE(da, dc);
}

}  // namespace
}  // namespace engine
