// The in-match player card: the local player's figures from the record, or, in an online match,
// the simulated opponent's invented ones. The opponent's figures are drawn once per match scene
// and stored, so the card and the rank panel agree and a second opening shows the same card.
#pragma once

#include <cstdint>
#include <string>

#include "engine/Button.h"
#include "engine/Component.h"
#include "engine/GameObject.h"
#include "engine/Image.h"
#include "engine/Label.h"
#include "engine/Random.h"
#include "engine/Sprite.h"

class GameGuiControllerOffline;
class OfflineGameController;

class UserProfilegamplay : public engine::Component {
 public:
  // The simulated opponent's figures for one match.
  struct OpponentFigures {
    int64_t total = 0;
    int64_t current = 0;
    int games = 0;
    int won = 0;
    int winRatio = 0;
    int rank = 0;
  };

  // Set in the scene, or found in it at start.
  OfflineGameController* offlineGameController = nullptr;
  GameGuiControllerOffline* gameguicontroller = nullptr;
  engine::GameObject* UserProfilePanel = nullptr;
  engine::GameObject* friendrequestobject = nullptr;
  engine::Button* friendrequestbutton = nullptr;  // its first child is its label
  engine::Image* profilePic = nullptr;
  engine::Image* profileBadge = nullptr;
  engine::Label* MyName = nullptr;
  engine::Label* TotalCoins = nullptr;
  engine::Label* CurrentMoney = nullptr;
  engine::Label* GamesPlayed = nullptr;
  engine::Label* GamesWon = nullptr;
  engine::Label* WinRate = nullptr;
  engine::Label* Rank = nullptr;

  bool isotheruser = false;
  bool firstTime = true;

  void LoadProfile(int num);
  void updatemyProfile();
  void updateotherProfile();
  engine::SpritePtr LoadSprite(const std::string& path);
  void sendFriendRequest();
  void requestsentToast();
  void NotOnlineToast();

  // Draws an opponent's figures with `random`: total coins from 200,000 to below 50,000,000,
  // current coins 30 to 59 % of them, games by band of the total, won and rank from a win ratio
  // of 60 to 94 %.
  static OpponentFigures DrawOpponent(engine::Random& random);
  // total × percent / 100 rounded down; the product needs more than 32 bits.
  static int64_t PercentOf(int64_t total, int percent);
  // The win rate as the card shows it: "0%" for no games, else won / played × 100 in single
  // precision with up to 7 significant digits ("33.33334%").
  static std::string WinRateText(int played, int won);

 protected:
  void Awake() override;
  void Start() override;

 private:
  bool OpponentCardAvailable() const;
  void ShowOpponentIdentity();
  void ShowOpponentFigures(const OpponentFigures& figures, std::string (*count)(int64_t));
  static void StoreOpponent(const OpponentFigures& figures);
  static OpponentFigures StoredOpponent();
  void SetPicture(engine::Image* image, const std::string& path);
  void ShowCard();
};
