// Base of everything that draws itself inside its object's rectangle (images, labels).
// A graphic with raycastTarget set also catches the pointer for the object's handlers.
#pragma once

#include "engine/Component.h"
#include "engine/Geometry.h"

namespace engine {

class Painter;

class Graphic : public Component {
 public:
  Color color{255, 255, 255, 255};
  bool raycastTarget = true;

  // Draws into the object's local rectangle; `toCanvas` maps local space to the canvas and
  // `alpha` is the opacity inherited from canvas groups above.
  virtual void Draw(Painter& painter, const Affine& toCanvas, const Rect& localRect, float alpha) = 0;
};

}  // namespace engine
