// The device vibration of a phone, on the desktop: a short shake of the screen's content. Callers
// decide whether the player's vibration setting applies; a call here always vibrates.
#pragma once

#include <memory>

#include "engine/Engine.h"

namespace engine {
class GameObject;
}

namespace platform {

class Vibration final : public engine::EngineService {
 public:
  // The vibration of the current engine, added to it on first use.
  static Vibration& Get();

  // One short pulse (a tap, a turn start, a capture).
  void Vibrate();
  // The refusal pattern: two pulses.
  void VibrateError();
  // Pulses so far, for tests and logs.
  int pulses() const { return pulses_; }
  // The object that shakes; nothing shakes until one is set or after it is destroyed.
  void SetShakeTarget(engine::GameObject& target);

 private:
  void Shake(int pulses);

  int pulses_ = 0;
  engine::GameObject* target_ = nullptr;
  std::weak_ptr<const bool> targetAlive_;
};

}  // namespace platform
