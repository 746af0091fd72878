// The small wheel on the menu's spin button: it turns while a spin is there to spend.
#pragma once

#include "engine/Component.h"

class SpinWheelChecker : public engine::Component {
 public:
  static constexpr float kDegreesPerFrame = -2;  // clockwise

  int SpinnerTurns = 0;
  float speed = kDegreesPerFrame;

 protected:
  void OnEnable() override;
  void Update() override;
};
