// Vibration as a screen shake: the target swings a few canvas units side to side and comes back.
#include "platform/Vibration.h"

#include "engine/GameObject.h"
#include "engine/TweenManager.h"

namespace platform {

namespace {

constexpr float kShakeDistance = 10;
constexpr double kSwingSeconds = 0.035;

}  // namespace

Vibration& Vibration::Get() {
  engine::Engine& engine = engine::Engine::Get();
  if (auto* existing = engine.FindService<Vibration>()) return *existing;
  return engine.AddService(std::make_unique<Vibration>());
}

void Vibration::Vibrate() { Shake(1); }

void Vibration::VibrateError() { Shake(2); }

void Vibration::SetShakeTarget(engine::GameObject& target) {
  target_ = &target;
  targetAlive_ = target.LifeToken();
}

void Vibration::Shake(int pulses) {
  pulses_ += pulses;
  if (targetAlive_.expired() || target_ == nullptr) return;
  engine::GameObject& target = *target_;
  // A shake that starts while one runs first puts the target back where it rests.
  engine::Tweens().KillAll(target, true);
  const engine::Vec2 rest = target.rect().anchoredPosition;
  engine::Sequence shake = engine::Tweens().NewSequence(target);
  shake.SetUnscaled();
  for (int pulse = 0; pulse < pulses; ++pulse) {
    for (const float offset : {kShakeDistance, -kShakeDistance, 0.0f}) {
      shake.Append(engine::Tweens()
                       .AnchorPos(target, {rest.x + offset, rest.y}, kSwingSeconds)
                       .SetUnscaled());
    }
  }
}

}  // namespace platform
