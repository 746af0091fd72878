// An on/off switch: a click flips it, its checkmark graphic shows while it is on.
#pragma once

#include "engine/Selectable.h"
#include "engine/Signal.h"

namespace engine {

class Toggle : public Selectable, public IPointerClickHandler {
 public:
  // The checkmark, enabled while on.
  Graphic* graphic = nullptr;
  Signal<bool> onValueChanged;

  bool isOn() const { return isOn_; }
  // Calls onValueChanged when the value changes.
  void SetIsOn(bool on);
  void SetIsOnWithoutNotify(bool on);

  void OnPointerClick(const PointerEventData& event) override;

 protected:
  void LateUpdate() override;

 private:
  void ShowCheckmark();

  bool isOn_ = false;
};

}  // namespace engine
