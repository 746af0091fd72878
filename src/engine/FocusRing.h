// The look of the keyboard's focus ring: a rounded outline just outside an object's rectangle,
// a bright band between two dark ones so it reads on light and dark screens alike. It is drawn in
// the object's own frame, so it turns and stretches with a rotated or scaled object while its
// bands keep the same width on screen.
#pragma once

#include "engine/Geometry.h"

namespace engine {

class GameObject;
class Painter;

inline constexpr Color kFocusRingColor = Color::Rgb(0xffffff);
inline constexpr Color kFocusRingEdgeColor{16, 18, 32, 220};

void DrawFocusRing(Painter& painter, const GameObject& object);

}  // namespace engine
