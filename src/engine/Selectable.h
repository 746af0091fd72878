// Base of the widgets a person presses (buttons, toggles, text fields): the interactable switch,
// and press feedback on a target graphic (tint for normal, pressed and disabled; a slight
// shrink while held).
#pragma once

#include "engine/Component.h"
#include "engine/Geometry.h"
#include "engine/Graphic.h"
#include "engine/PointerHandlers.h"

namespace engine {

class Selectable : public Component, public IPointerDownHandler, public IPointerUpHandler {
 public:
  bool interactable = true;
  // Tinted to show the state; the object's own graphic unless set.
  Graphic* targetGraphic = nullptr;
  Color normalColor{255, 255, 255, 255};
  Color pressedColor{200, 200, 200, 255};
  Color disabledColor{200, 200, 200, 128};
  // The object's scale while held down; 1 for no shrink.
  float pressedScale = 0.95f;

  // Its own switch and every canvas group on the object and above it allow interaction.
  bool IsInteractable() const;
  bool IsPressed() const { return pressed_; }

  void OnPointerDown(const PointerEventData& event) override;
  void OnPointerUp(const PointerEventData& event) override;

 protected:
  void Awake() override;
  void OnDisable() override;
  void LateUpdate() override;

 private:
  void Release();
  void ShowState();

  bool pressed_ = false;
  Vec2 scaleBeforePress_;
};

}  // namespace engine
