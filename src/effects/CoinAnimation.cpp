// The coin pool and its flights.
#include "effects/CoinAnimation.h"

#include <fmt/format.h>

#include "engine/Engine.h"
#include "engine/TweenManager.h"

namespace {

constexpr double kMakeInterval = 0.1;
// Coins start up to this far left or right of the start marker, in canvas units.
constexpr float kStartSpread = 20;
constexpr float kShortestFlight = 0.7f;
constexpr float kLongestFlight = 1.8f;

}  // namespace

void CoinAnimation::Start() { StartCoroutine(FillPool()); }

// Adds one coin every 0.1 seconds, so twenty take about two seconds; each can fly as soon as it is
// queued. The loop counts made_ rather than the queue, because coins in flight are missing from
// the queue and would otherwise be made again.
engine::Routine CoinAnimation::FillPool() {
  while (made_ < kPoolSize) {
    engine::GameObject& coin = gameObject().AddChild(fmt::format("Coin{}", made_));
    ++made_;
    if (animatedCoinPrefab) animatedCoinPrefab(coin);
    coin.SetActive(false);
    coinsQueue.push_back(&coin);
    co_await engine::WaitForSeconds{kMakeInterval};
  }
}

void CoinAnimation::AnimateCoin() {
  if (coinsQueue.empty() || !initialposition || !targetposition) return;
  engine::GameObject& coin = *coinsQueue.front();
  // Off the queue, the coin cannot be picked for a second flight until ReturnToPool puts it back.
  coinsQueue.pop_front();
  coin.SetActive(true);
  engine::Random& random = engine::Engine::Get().random;
  const engine::Vec2 start = initialposition->CanvasPosition();
  // The marker's position is in canvas space, so it is converted to the coin's own anchored space.
  // Only x is scattered.
  coin.rect().anchoredPosition =
      coin.AnchoredPositionAt({start.x + random.Range(-kStartSpread, kStartSpread), start.y});
  const float duration = random.Range(kShortestFlight, kLongestFlight);
  engine::GameObject* flying = &coin;
  engine::Tweens()
      .Move(coin, targetposition->CanvasPosition(), duration)
      .SetEase(easeType)
      .OnComplete([this, flying] { ReturnToPool(*flying); });
}

void CoinAnimation::ReturnToPool(engine::GameObject& coin) {
  coin.SetActive(false);
  coinsQueue.push_back(&coin);
}
