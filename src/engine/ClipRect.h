// Clips the drawing and the pointer hits of an object's children to the object's bounds on the
// canvas (axis-aligned). Nested clips intersect. Scroll areas put one on their viewport.
#pragma once

#include "engine/Component.h"

namespace engine {

class ClipRect : public Component {};

}  // namespace engine
