// The menu header: the player's name, the rank bar with its rank-up celebration and the reward
// chest's count. Its first start runs the start-up prompts: the welcome banner once per install,
// else a waiting daily reward, else the review request every fourth start; then the start-up
// advert, and the start counter grows.
#pragma once

#include "economy/InAppReviewManager.h"
#include "engine/Component.h"
#include "engine/GameObject.h"
#include "engine/Image.h"
#include "engine/Label.h"
#include "platform/DailyRewards.h"

class WelcomeScreen;

class MainMenuBanner : public engine::Component {
 public:
  static constexpr int kWinsPerRank = 3;
  static constexpr int kWinsPerChest = 12;
  static constexpr int kReviewEvery = 4;
  static constexpr double kToastSeconds = 4;
  static constexpr double kConfettiSeconds = 5;

  engine::Label* Name = nullptr;
  engine::Label* rewardChesttext = nullptr;
  engine::Image* Rankslider = nullptr;         // its fill is the rank bar, 0..1
  engine::Image* rewardChestSlider = nullptr;  // its fill is temp of kWinsPerChest
  engine::GameObject* confetti = nullptr;
  int gameswon = 0;
  int temp = 0;
  WelcomeScreen* welcome = nullptr;
  platform::DailyRewards* dailyRewards = nullptr;
  InAppReviewManager* _inAppReviewManager = nullptr;

  void rankSlider();
  void rewardSlider();
  void rankup();
  void confettioff();
  void Chestclicked();
  void UpdateName();

 protected:
  void Awake() override;
  void OnEnable() override;
  void Start() override;

 private:
  void RunStartUpPrompts();
  void SetRankBar(float value);
  void ShowChestCount();
};
