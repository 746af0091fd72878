// A blinking object: while its own object is active, `obj` is shown for a second, then hidden
// for a second; each activation starts the rhythm afresh.
#pragma once

#include "engine/Component.h"
#include "engine/GameObject.h"

class imageChanger : public engine::Component {
 public:
  engine::GameObject* obj = nullptr;

 protected:
  void OnEnable() override;

 private:
  engine::Routine Blink();
};
