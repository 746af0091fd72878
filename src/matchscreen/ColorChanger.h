// A blinking colour: the image of its object switches between two colours every second.
#pragma once

#include "engine/Component.h"
#include "engine/Geometry.h"
#include "engine/Image.h"

class ColorChanger : public engine::Component {
 public:
  engine::Color color1{255, 255, 255, 255};
  engine::Color color2{255, 255, 255, 255};
  engine::Image* bulbimage = nullptr;

 protected:
  void Start() override;

 private:
  engine::Routine Blink();
};
