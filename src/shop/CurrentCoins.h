// The shop's line with the player's coin balance, redrawn each time it is shown.
#pragma once

#include "engine/Component.h"
#include "engine/Label.h"

class CurrentCoins : public engine::Component {
 public:
  engine::Label* CoinText = nullptr;

 protected:
  void OnEnable() override;
};
