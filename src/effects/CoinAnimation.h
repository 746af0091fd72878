// A pool of flying coins: twenty coins made one by one as the component wakes, each flight taking
// the oldest idle coin from the start marker to the target marker and back into the pool.
#pragma once

#include <deque>
#include <functional>

#include "engine/Component.h"
#include "engine/Ease.h"
#include "engine/GameObject.h"

class CoinAnimation : public engine::Component {
 public:
  static constexpr int kPoolSize = 20;

  engine::GameObject* initialposition = nullptr;
  engine::GameObject* targetposition = nullptr;
  // Dresses a new coin object (its picture and size); the pool owns the objects.
  std::function<void(engine::GameObject&)> animatedCoinPrefab;
  engine::Ease easeType = engine::Ease::InOutQuad;
  std::deque<engine::GameObject*> coinsQueue;

  // One coin flight; nothing happens while the pool is empty.
  void AnimateCoin();

 protected:
  void Start() override;

 private:
  engine::Routine FillPool();
  void ReturnToPool(engine::GameObject& coin);

  int made_ = 0;
};
