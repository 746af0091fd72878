// Base of everything that draws itself inside its object's rectangle (images, labels).
// A graphic with raycastTarget set also catches the pointer for the object's handlers.
#pragma once

#include <algorithm>
#include <cmath>

#include "engine/Component.h"
#include "engine/Geometry.h"

namespace engine {

class Painter;

class Graphic : public Component {
 public:
  Color color{255, 255, 255, 255};
  // Multiplied into `color` by widgets that show their state (pressed, disabled), so the colour
  // a scene chose stays its own.
  Color stateTint{255, 255, 255, 255};
  bool raycastTarget = true;

  // Draws into the object's local rectangle; `toCanvas` maps local space to the canvas and
  // `alpha` is the opacity inherited from canvas groups above.
  virtual void Draw(Painter& painter, const Affine& toCanvas, const Rect& localRect,
                    float alpha) = 0;

  // The colour to draw with: color × stateTint, its alpha also multiplied by `alpha`.
  Color DrawColor(float alpha) const {
    const auto mul = [](uint8_t x, uint8_t y) { return static_cast<uint8_t>((x * y + 127) / 255); };
    const float a = mul(color.a, stateTint.a) * std::clamp(alpha, 0.0f, 1.0f);
    return {mul(color.r, stateTint.r), mul(color.g, stateTint.g), mul(color.b, stateTint.b),
            static_cast<uint8_t>(std::lround(a))};
  }
};

}  // namespace engine
