// A gentle beat for markers that must catch the eye: the object swells and shrinks about its
// centre, on real time so a paused match still shows what may be played.
#pragma once

#include <cmath>
#include <numbers>

#include "engine/Component.h"
#include "engine/Engine.h"
#include "engine/GameObject.h"

class MarkerPulse : public engine::Component {
 public:
  float amplitude = 0.12f;  // fraction of the object's size
  float beatsPerSecond = 1.6f;

 protected:
  void Update() override {
    const double phase = engine::Engine::Get().time.unscaledTime() * beatsPerSecond;
    const float scale = 1 + amplitude * static_cast<float>(std::sin(phase * 2 * std::numbers::pi));
    gameObject().rect().localScale = {scale, scale};
  }
};
