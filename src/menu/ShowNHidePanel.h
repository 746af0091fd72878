// A pop-up panel that slides up from below the screen when shown and back down when closed.
#pragma once

#include "engine/Component.h"
#include "engine/GameObject.h"

class ShowNHidePanel : public engine::Component {
 public:
  static constexpr engine::Vec2 kHiddenPosition{0, -1645};
  static constexpr double kSlideSeconds = 0.5;

  engine::GameObject* rect = nullptr;  // the panel itself unless the scene says otherwise

  void Close();
  void offnow();

 protected:
  void Awake() override;
  void OnEnable() override;
};
