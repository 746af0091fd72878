// The rank-up confetti: each child piece starts at a random point above the panel when shown and
// falls, turning, until it leaves the bottom, when it starts again from the top.
#pragma once

#include "engine/Component.h"

class ConfettiRain : public engine::Component {
 public:
  float fallSpeed = 600;  // canvas units per second
  float turnSpeed = 360;  // degrees per second
  float height = 1920;    // of the area the pieces fall through

 protected:
  void OnEnable() override;
  void Update() override;

 private:
  void Scatter(engine::GameObject& piece, float lowY, float highY);
};
