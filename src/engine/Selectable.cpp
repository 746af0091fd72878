// Press state and its feedback.
#include "engine/Selectable.h"

#include "engine/CanvasGroup.h"
#include "engine/GameObject.h"

namespace engine {

// Walks from this object up to the root, so a single blocking group on an ancestor is enough to
// refuse interaction.
bool Selectable::IsInteractable() const {
  if (!interactable) return false;
  for (const GameObject* object = &gameObject(); object; object = object->parent()) {
    for (const auto& component : object->Components()) {
      const auto* group = dynamic_cast<const CanvasGroup*>(component.get());
      // A disabled group has no say, whatever its own switch holds.
      if (group && group->isActiveAndEnabled() && !group->interactable) return false;
    }
  }
  return true;
}

void Selectable::Awake() {
  if (!targetGraphic) targetGraphic = gameObject().GetComponent<Graphic>();
  ShowState();
}

// Ends a held press, so the object is not left shrunk with pressed_ still set.
void Selectable::OnDisable() { Release(); }

// The switch, the colours and the groups above can change without a call to this class, so the
// tint is worked out anew here.
void Selectable::LateUpdate() { ShowState(); }

void Selectable::OnPointerDown(const PointerEventData&) {
  // A second press while held would save the shrunk scale as the one to restore.
  if (pressed_ || !IsInteractable()) return;
  pressed_ = true;
  Vec2& scale = gameObject().rect().localScale;
  scaleBeforePress_ = scale;
  scale = scale * pressedScale;
  ShowState();
}

void Selectable::OnPointerUp(const PointerEventData&) { Release(); }

void Selectable::Release() {
  if (!pressed_) return;
  pressed_ = false;
  // Put the scale back only if nothing else (an animation) has set it meanwhile.
  Vec2& scale = gameObject().rect().localScale;
  if (scale == scaleBeforePress_ * pressedScale) scale = scaleBeforePress_;
  ShowState();
}

void Selectable::ShowState() {
  if (!targetGraphic) return;
  // Disabled wins over pressed, even while pressed_ is still true.
  targetGraphic->stateTint = !IsInteractable() ? disabledColor
                             : pressed_        ? pressedColor
                                               : normalColor;
}

}  // namespace engine
