// The toggle's value and its checkmark.
#include "engine/Toggle.h"

namespace engine {

void Toggle::SetIsOn(bool on) {
  if (on == isOn_) return;
  SetIsOnWithoutNotify(on);
  onValueChanged.Invoke(on);
}

void Toggle::SetIsOnWithoutNotify(bool on) {
  isOn_ = on;
  ShowCheckmark();
}

void Toggle::OnPointerClick(const PointerEventData&) {
  if (IsInteractable()) SetIsOn(!isOn_);
}

// The checkmark may be assigned after the value was set.
void Toggle::LateUpdate() {
  Selectable::LateUpdate();
  ShowCheckmark();
}

void Toggle::ShowCheckmark() {
  if (graphic) graphic->SetEnabled(isOn_);
}

}  // namespace engine
