// The layers the platform services draw over every scene: full-canvas roots of the surviving
// scene, kept above everything else there, adverts below toasts.
#pragma once

#include "engine/GameObject.h"

namespace platform {

enum class OverlayLayer { kAdverts, kToasts };

class Overlay {
 public:
  // The layer's root ("Adverts", "Toasts"), made on first use, with the layers brought to the top
  // of the surviving scene in their order.
  static engine::GameObject& Layer(OverlayLayer layer);
};

}  // namespace platform
