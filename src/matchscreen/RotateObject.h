// A spinning object: turns by `speed` degrees about its centre every frame.
#pragma once

#include "engine/Component.h"
#include "engine/GameObject.h"

class RotateObject : public engine::Component {
 public:
  float speed = 1;  // degrees per frame

 protected:
  void Update() override { gameObject().rect().localRotation += speed; }
};
