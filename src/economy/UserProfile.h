// The profile panel: the player's name and statistics, with the win rate and the rank derived
// from the games won; the rank is written back to the record on every refresh.
#pragma once

#include <string>

#include "engine/Component.h"
#include "engine/GameObject.h"
#include "engine/Label.h"

class UserProfile : public engine::Component {
 public:
  engine::Label* MyName = nullptr;
  engine::Label* TotalCoins = nullptr;
  engine::Label* CurrentMoney = nullptr;
  engine::Label* GamesPlayed = nullptr;
  engine::Label* GamesWon = nullptr;
  engine::Label* WinRate = nullptr;
  engine::Label* Rank = nullptr;
  engine::GameObject* userpanel = nullptr;

  void openprofilepanel();
  void updateProfileValues();

  // "0%" with no games; else the share of wins in whole percent, halves to the even neighbour.
  static std::string WinRateText(int gamesPlayed, int gamesWon);
  // 1 below four wins; else a third of the wins, to the nearest whole number.
  static int RankFor(int gamesWon);
};
