// The staged opponent search of the online match: after a random pause it invents the opponent
// (a stock picture and a badge), shows both stakes flying, marks the session and starts the match.
#pragma once

#include <span>

#include "effects/AudioManager.h"
#include "effects/CoinAnimation.h"
#include "engine/Component.h"
#include "engine/GameObject.h"
#include "engine/Image.h"
#include "engine/Label.h"
#include "record/Prizes.h"

class Launcher;

class PlayerFinder : public engine::Component {
 public:
  static constexpr float kSearchMinSeconds = 4;
  static constexpr float kSearchMaxSeconds = 8;
  static constexpr int kOpponents = 240;
  static constexpr int kBadges = 26;
  static constexpr int kBurstsPerSide = 8;

  CoinAnimation* MyCoinAnim = nullptr;
  CoinAnimation* OtherCoinAnim = nullptr;
  AudioManager* audiomanager = nullptr;
  Launcher* launcher = nullptr;
  engine::Image* myAvatar = nullptr;
  engine::Image* OtherAvatar = nullptr;
  engine::Image* OtherAvatarBadge = nullptr;
  engine::GameObject* thispanel = nullptr;
  engine::GameObject* SearchAnim2 = nullptr;
  engine::Label* BetAmoutn = nullptr;
  std::span<const record::StakeLevel> stakes;

 protected:
  void OnEnable() override;
  void Start() override;

 private:
  engine::Routine Search();
  engine::Routine ShowOpponentLater(int opponent);
  engine::Routine StakeAnimation();
  void HandOver(int opponent);
};
