// The computer-opponent panel: three levels, one tick shown, the choice kept in the session.
#pragma once

#include "engine/Component.h"
#include "engine/GameObject.h"

class ComputerPlayPanel : public engine::Component {
 public:
  engine::GameObject* TickEasy = nullptr;
  engine::GameObject* TickHard = nullptr;
  engine::GameObject* TickPro = nullptr;

  // 1 Easy, 2 Hard, 3 Pro; any other value changes nothing.
  void ChangeBotSprite(int val);

 protected:
  void OnEnable() override { ChangeBotSprite(1); }
};
