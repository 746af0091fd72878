/*
 * Links the daily rewards to the wallet and the reward panel. Connect installs two callbacks:
 * PayReward credits the wallet, and OnClaimPrize shows what was won without paying anything. The
 * second captures this object, so it must stay alive as long as the rewards may call it.
 */
#include "menu/DailyRewardPayout.h"

#include <spdlog/spdlog.h>

#include "engine/Engine.h"
#include "engine/Resources.h"
#include "record/Wallet.h"

namespace {
constexpr std::string_view kCoinsUnit = "Coins";
constexpr std::string_view kGemsUnit = "Gems";
}  // namespace

void DailyRewardPayout::Connect(platform::DailyRewards& rewards) {
  dailyrewards = &rewards;
  rewards.payReward = &DailyRewardPayout::PayReward;
  rewards.onClaimPrize = [this](int day) { OnClaimPrize(day); };
}

// Units are compared exactly, including case. Amounts of zero or less and unknown units are logged
// and pay nothing.
void DailyRewardPayout::PayReward(const platform::DailyReward& reward) {
  if (reward.reward <= 0) {
    spdlog::warn("daily reward of {} {}: nothing paid", reward.reward, reward.unit);
    return;
  }
  record::Wallet wallet(engine::Prefs());
  if (reward.unit == kCoinsUnit) {
    // Raises the balance without counting the coins toward the total.
    wallet.CreditCoins(reward.reward, record::CountsTowardTotal::kNo);
  } else if (reward.unit == kGemsUnit) {
    wallet.CreditGems(reward.reward);
  } else {
    spdlog::warn("daily reward in \"{}\": nothing paid", reward.unit);
  }
}

std::string DailyRewardPayout::RewardText(const platform::DailyReward& reward) {
  // 50 of "Coins" reads "You got 50 Coins!"; below 1 the number is left out.
  if (reward.reward >= 1)
    return "You got " + std::to_string(reward.reward) + " " + reward.unit + "!";
  return "You got " + reward.unit + "!";
}

void DailyRewardPayout::OnClaimPrize(int day) {
  // Opens before the lookup, so a day without a reward still shows the panel with its picture and
  // text unchanged.
  if (panelReward) panelReward->SetActive(true);
  const platform::DailyReward* reward = dailyrewards ? dailyrewards->Reward(day) : nullptr;
  if (!reward) return;
  if (imageReward) {
    imageReward->SetSprite(reward->sprite);
    imageReward->color = reward->tint;
  }
  if (textReward) textReward->text = RewardText(*reward);
  if (laucnher) laucnher->RefreshCoins();
}
