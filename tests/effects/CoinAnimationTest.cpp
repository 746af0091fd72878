// The pool of flying coins the menu and the match screen share.
#include <gtest/gtest.h>

#include <set>

#include "effects/CoinAnimation.h"
#include "engine/Image.h"
#include "support/GameHarness.h"

namespace {

class CoinAnimationTest : public testsupport::GameHarness {
 protected:
  void SetUp() override {
    Boot("Launcher");
    root_ = &game_->engine().scenes.activeScene()->CreateRoot("Effects");
  }

  // Places an empty object relative to the centre of its parent, so {0, -500} lies 500 units from
  // the middle on the vertical axis. The scene owns the marker through root_.
  engine::GameObject& Marker(const std::string& name, engine::Vec2 at) {
    engine::GameObject& marker = root_->AddChild(name);
    marker.rect().Place({0.5f, 0.5f}, at, {10, 10});
    return marker;
  }

  engine::GameObject* root_ = nullptr;
};

TEST_F(CoinAnimationTest, TheCoinPoolFillsOverTwoSecondsAndEachCoinFliesOnce) {
  engine::GameObject& pool = root_->AddChild("Coins");
  pool.rect().Stretch();
  auto& coins = pool.AddComponent<CoinAnimation>();
  coins.initialposition = &Marker("From", {0, -500});
  coins.targetposition = &Marker("To", {0, 500});
  coins.animatedCoinPrefab = [](engine::GameObject& coin) { coin.AddComponent<engine::Image>(); };
  // The queue is still empty here, so the call must return without taking a coin.
  coins.AnimateCoin();  // nothing to fly yet
  Advance(1);
  EXPECT_LT(coins.coinsQueue.size(), size_t(CoinAnimation::kPoolSize));
  Advance(1.1);
  ASSERT_EQ(coins.coinsQueue.size(), size_t(CoinAnimation::kPoolSize));

  for (int coin = 0; coin < 8; ++coin) coins.AnimateCoin();
  Frame();
  EXPECT_EQ(coins.coinsQueue.size(), size_t(CoinAnimation::kPoolSize - 8));
  std::set<int> startsX;
  for (size_t index = 0; index < pool.ChildCount(); ++index) {
    const engine::GameObject& coin = *pool.Child(index);
    if (!coin.activeSelf()) continue;
    // 540 is half of the 1080 wide canvas, which makes x the distance from the centre, where the
    // From marker stands.
    const float x = coin.CanvasPosition().x - 540;
    EXPECT_LE(std::abs(x), 20.5f);
    // Scaled by 100 before the cut to int, so starts that differ by a hundredth of a unit count as
    // different.
    startsX.insert(static_cast<int>(x * 100));
  }
  EXPECT_GT(startsX.size(), 4u) << "coins start spread out";
  Advance(0.65);
  EXPECT_EQ(coins.coinsQueue.size(), size_t(CoinAnimation::kPoolSize - 8))
      << "none lands before 0.7 s";
  // Together with the 0.65 s before, this is 1.85 s of flight, just past the latest landing.
  Advance(1.2);
  EXPECT_EQ(coins.coinsQueue.size(), size_t(CoinAnimation::kPoolSize)) << "all land by 1.8 s";
}

}  // namespace
