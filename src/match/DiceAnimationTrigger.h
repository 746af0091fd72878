// The rolling animation of one die: plays the roll state of a dice skin ("Anim 1" .. "Anim 16")
// and flips the rolling picture through that skin's faces while it plays.
#pragma once

#include "engine/Animator.h"
#include "engine/Component.h"
#include "engine/Image.h"

class OfflineGameController;

class DiceAnimationTrigger : public engine::Component {
 public:
  OfflineGameController* offlinegameecontroller = nullptr;
  engine::Animator* animator = nullptr;
  bool MyDice = false;  // the local player's die, seat 1

  void Roll(int skin);

 protected:
  void Awake() override;
  void Update() override;

 private:
  int skin_ = 1;
  double untilNextFace_ = 0;
  size_t tumble_ = 0;
};
