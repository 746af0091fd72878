// What a claimed daily reward pays: coins or gems into the record (never "TotalCoins"), then the
// result panel with what was won and the menu's balances redrawn.
#pragma once

#include "economy/CoinDisplay.h"
#include "engine/Component.h"
#include "engine/GameObject.h"
#include "engine/Image.h"
#include "engine/Label.h"
#include "platform/DailyRewards.h"

class DailyRewardPayout : public engine::Component {
 public:
  engine::GameObject* panelReward = nullptr;
  engine::Label* textReward = nullptr;
  engine::Image* imageReward = nullptr;
  CoinDisplay* laucnher = nullptr;
  platform::DailyRewards* dailyrewards = nullptr;

  // Wires itself to the daily-rewards component.
  void Connect(platform::DailyRewards& rewards);
  // The record's part, inside the claim's transaction. A reward of 0 or less pays nothing.
  static void PayReward(const platform::DailyReward& reward);
  // The screen's part, once the claim has landed.
  void OnClaimPrize(int day);
  // "You got 500 Coins!", or "You got Gems!" for an amount of 0 or less.
  static std::string RewardText(const platform::DailyReward& reward);
};
