// The join panel: the player's coins and the chosen tournament's entry fee and prize, as
// recorded when its card was picked. Joining costs nothing: every entrant is simulated.
#pragma once

#include "engine/Component.h"
#include "engine/Label.h"

class TournamentJoinPanel : public engine::Component {
 public:
  engine::Label* CurrentCoins = nullptr;
  engine::Label* EntryFee = nullptr;
  engine::Label* WinPrize = nullptr;

 protected:
  void OnEnable() override;
};
