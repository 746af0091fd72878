// A speech bubble: each time it is shown it plays its "ShowScreen" state and hides itself three
// seconds later. Shown again while visible, it keeps its earlier hide time.
#pragma once

#include "engine/Animator.h"
#include "engine/Component.h"

class ChatAnimation : public engine::Component {
 public:
  static constexpr double kShowSeconds = 3;

  engine::Animator* animator = nullptr;  // the bubble's own when left unset

  void disable();

 protected:
  void Awake() override;
  void OnEnable() override;
};
