// The small reusable effects: the coin pool, the blinking object and colour, the spin.
#include <gtest/gtest.h>

#include <set>

#include "engine/Image.h"
#include "engine/TweenManager.h"
#include "matchscreen/CoinAnimation.h"
#include "matchscreen/ColorChanger.h"
#include "matchscreen/RotateObject.h"
#include "matchscreen/imageChanger.h"
#include "support/GameHarness.h"

namespace {

class EffectsTest : public testsupport::GameHarness {
 protected:
  void SetUp() override {
    Boot("Launcher");
    root_ = &game_->engine().scenes.activeScene()->CreateRoot("Effects");
  }

  engine::GameObject& Marker(const std::string& name, engine::Vec2 at) {
    engine::GameObject& marker = root_->AddChild(name);
    marker.rect().Place({0.5f, 0.5f}, at, {10, 10});
    return marker;
  }

  double Now() { return game_->engine().time.time(); }
  void AdvanceTo(double time) {
    while (Now() < time - 1e-9) Frame();
  }

  engine::GameObject* root_ = nullptr;
};

TEST_F(EffectsTest, TheCoinPoolFillsOverTwoSecondsAndEachCoinFliesOnce) {
  engine::GameObject& pool = root_->AddChild("Coins");
  pool.rect().Stretch();
  auto& coins = pool.AddComponent<CoinAnimation>();
  coins.initialposition = &Marker("From", {0, -500});
  coins.targetposition = &Marker("To", {0, 500});
  coins.animatedCoinPrefab = [](engine::GameObject& coin) { coin.AddComponent<engine::Image>(); };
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
    const float x = coin.CanvasPosition().x - 540;
    EXPECT_LE(std::abs(x), 20.5f);
    startsX.insert(static_cast<int>(x * 100));
  }
  EXPECT_GT(startsX.size(), 4u) << "coins start spread out";
  Advance(0.65);
  EXPECT_EQ(coins.coinsQueue.size(), size_t(CoinAnimation::kPoolSize - 8))
      << "none lands before 0.7 s";
  Advance(1.2);
  EXPECT_EQ(coins.coinsQueue.size(), size_t(CoinAnimation::kPoolSize)) << "all land by 1.8 s";
}

TEST_F(EffectsTest, ABlinkingObjectShowsAfterASecondAndRestartsOnActivation) {
  engine::GameObject& blinker = root_->AddChild("Blinker");
  engine::GameObject& target = root_->AddChild("Target");
  target.SetActive(false);
  // Set up while inactive, as a scene is built, so the component starts with its target.
  blinker.SetActive(false);
  blinker.AddComponent<imageChanger>().obj = &target;
  blinker.SetActive(true);
  const double start = Now();
  AdvanceTo(start + 0.95);
  EXPECT_FALSE(target.activeSelf());
  AdvanceTo(start + 1.05);
  EXPECT_TRUE(target.activeSelf());
  AdvanceTo(start + 2.05);
  EXPECT_FALSE(target.activeSelf());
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
  Advance(1.05);
  EXPECT_EQ(image.color, changer.color1);
  Advance(1);
  EXPECT_EQ(image.color, changer.color2);
  const float turned = bulb.rect().localRotation;
  Frame();
  EXPECT_FLOAT_EQ(bulb.rect().localRotation, turned + 2);
}

}  // namespace
