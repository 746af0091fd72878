// A pressable widget that calls its listeners when clicked while interactable.
#pragma once

#include "engine/Selectable.h"
#include "engine/Signal.h"

namespace engine {

class Button : public Selectable, public IPointerClickHandler {
 public:
  Signal<> onClick;

  void OnPointerClick(const PointerEventData& event) override;
};

}  // namespace engine
