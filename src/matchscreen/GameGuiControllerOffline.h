// The match screen controller: dresses the match with the player's applied items (theme, board,
// pawn sets, picture, badges, prize banner, ranks), fills the finish panels and pays the prize,
// and owns the controls that interrupt or leave a match: pause, resume, restart, back to the
// menu, the online quit confirmation, focus changes, rematch and share.
#pragma once

#include <array>
#include <string>
#include <vector>

#include "engine/Button.h"
#include "engine/Component.h"
#include "engine/GameObject.h"
#include "engine/Image.h"
#include "engine/Label.h"

class AudioManager;
class OfflineGameController;

// The texts and pictures of one finish panel.
struct FinishPanel {
  engine::GameObject* panel = nullptr;
  engine::Image* winnerImage = nullptr;
  engine::Label* winnerName = nullptr;
  engine::Image* looserImage = nullptr;
  engine::Label* looserName = nullptr;
  engine::Label* winstatus = nullptr;
};

class GameGuiControllerOffline : public engine::Component {
 public:
  static constexpr int kPawnSets = 21;
  // A pawn set's four sprites, in the order red, green, blue, yellow.
  using PawnSet = std::array<std::string, 4>;

  // Set in the scene.
  engine::Image* BgImage = nullptr;
  engine::Image* splashimage = nullptr;
  engine::Image* BoardImage = nullptr;
  engine::Image* MyProfie = nullptr;
  engine::Image* myBadge = nullptr;
  engine::Image* OtherBadge = nullptr;
  engine::GameObject* BetPanel = nullptr;
  engine::Label* BetText = nullptr;
  engine::GameObject* RestartButton = nullptr;
  engine::GameObject* MyRankPanel = nullptr;
  engine::GameObject* OtherRankPanel = nullptr;
  engine::Label* MyRankText = nullptr;
  engine::Label* OtherRankText = nullptr;
  std::array<PawnSet, kPawnSets> Pins;  // Pin1 .. Pin21
  std::vector<engine::Image*> tops_Yellow, tops_Green, tops_Red, tops_Blue;
  FinishPanel FinishPanelOnline;
  FinishPanel FinishPanelOffline;
  engine::Label* WinnerBetCoinsonline = nullptr;
  engine::GameObject* PausePanel = nullptr;
  engine::GameObject* OnlineQuitPanel = nullptr;
  engine::Label* OnlineQuitText = nullptr;
  engine::Button* rematchbutton = nullptr;
  OfflineGameController* offlineGameController = nullptr;
  AudioManager* audiomanager = nullptr;

  // Presentation.
  void setbackgroundNBaord();
  engine::Routine LoadTheme();
  void setProfilePic();
  void LoadSprite(const std::string& path);
  void setPins();
  void nextpin();
  void LoadBadgesForAvatars();
  void giveRankstoProfile();

  // The end of the match: the finish panel of the kind of match and, for the local player's win
  // against the computer or the simulated opponent, the prize.
  void ShowMatchEnd(int moverSeat);

  // Pause, leaving and the finish panels' buttons.
  void Pause();
  void Resume();
  void Restart();
  void LoadMainMenu();
  void LoadMainMenuOnline();
  void LoadMainMenuOffline();
  engine::Routine LoadScene(std::string scene);
  void CancelOnlineQuit();
  void rematch();
  void shareFromFinishscreen();

 protected:
  void Start() override;
  void OnEnable() override;
  void OnDisable() override;
  void Update() override;

 private:
  bool Online() const;
  bool AgainstComputer() const;
  void ShowPrizeBanner();
  void ShowOnlineEnd(int moverSeat);
  void ShowOfflineEnd(int moverSeat);
  void WriteStatus(const std::string& status);
  void PayComputerWin();
  void PayOnlineWin();
  // Restart and leaving: the match is not offered at the next start.
  void AbandonMatch();
  void WatchFocus();
  engine::Routine LoadMainMenuOfflineAfter(double seconds);
  engine::Routine RestartOnRealTime();
  engine::Routine RanksAfter(double seconds);
  engine::Routine HideSplash();

  bool restarting_ = false;  // a Restart was accepted and its scene change is under way
};
