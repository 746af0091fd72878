/*
 * Drops and turns each child piece every frame, scaled by frame time so the speed doesn't depend
 * on the frame rate. OnEnable spreads the pieces over the whole height, and Update sends those
 * past the bottom back above the top.
 */
#include "menu/ConfettiRain.h"

#include "engine/Engine.h"
#include "engine/GameObject.h"

namespace {
constexpr float kHalfWidth = 520;
constexpr float kRestartBand = 200;
}  // namespace

void ConfettiRain::OnEnable() {
  for (const auto& piece : gameObject().Children()) Scatter(*piece, -height / 2, height / 2);
}

void ConfettiRain::Update() {
  const float delta = static_cast<float>(engine::Engine::Get().time.deltaTime());
  for (const auto& piece : gameObject().Children()) {
    engine::RectTransform& rect = piece->rect();
    rect.anchoredPosition.y -= fallSpeed * delta;
    rect.localRotation += turnSpeed * delta;
    // With a height of 1920, a piece below -960 restarts between 960 and 1160; the random band and
    // new x keep pieces from returning in a line.
    if (rect.anchoredPosition.y < -height / 2)
      Scatter(*piece, height / 2, height / 2 + kRestartBand);
  }
}

// Heights from the middle of the area, y up.
void ConfettiRain::Scatter(engine::GameObject& piece, float lowY, float highY) {
  engine::Random& random = engine::Engine::Get().random;
  piece.rect().anchoredPosition = {random.Range(-kHalfWidth, kHalfWidth),
                                   random.Range(lowY, highY)};
}
