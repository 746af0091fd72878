// The menu hub: prepares the record on the first start, shows the balances, owns the menu's
// panels, answers the back key, starts every kind of match and redraws the player's picture.
#pragma once

#include <functional>
#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "economy/CoinDisplay.h"
#include "effects/AudioManager.h"
#include "engine/Button.h"
#include "engine/Component.h"
#include "engine/GameObject.h"
#include "engine/Image.h"
#include "engine/Label.h"
#include "engine/Resources.h"
#include "engine/TextField.h"
#include "platform/DailyRewards.h"
#include "record/Prizes.h"
#include "record/Wallet.h"

class PlayGames;
class ShowNHidePanel;
class UserProfile;
class SplashLogo;

class Launcher : public engine::Component, public CoinDisplay {
 public:
  static constexpr int kStartingCoins = 5000;
  static constexpr int kStartingSpins = 1;
  static constexpr double kHandOverSeconds = 5;

  // Companions, found when the scene starts.
  AudioManager* audiomanager = nullptr;
  UserProfile* userprofile = nullptr;
  platform::DailyRewards* dailyrewards = nullptr;
  // Set in the scene: the activation steps schedule its sign-in, before Start runs.
  PlayGames* playgames = nullptr;

  engine::Label* PlayerCoins = nullptr;
  engine::Label* PlayerGemsMenu = nullptr;
  engine::Label* PlayerGemsProfile = nullptr;
  engine::Label* PlayerCoinsBetPanel = nullptr;
  engine::Label* playercoinsFortuneWheel = nullptr;
  engine::Label* PlayerRank = nullptr;
  engine::Image* BgImage = nullptr;

  engine::GameObject* splashscreen = nullptr;
  engine::GameObject* FishPanel = nullptr;
  engine::Label* FishPanelText = nullptr;  // what the waiting panel is waiting for
  engine::GameObject* LoginPanel = nullptr;
  engine::GameObject* AvatarPanel = nullptr;
  engine::GameObject* AvatarContentPanel = nullptr;  // the shop's avatar list
  engine::GameObject* UserProfilePanel = nullptr;
  engine::GameObject* Modeselectpanel = nullptr;
  engine::GameObject* namePanel = nullptr;
  engine::GameObject* PlayerSelectorpanel = nullptr;
  engine::GameObject* shoppanel = nullptr;
  engine::GameObject* computerpanel = nullptr;
  engine::GameObject* settingpanel = nullptr;
  engine::GameObject* LogoutPanel = nullptr;
  engine::GameObject* NotenoughcoinsPanel = nullptr;
  engine::GameObject* OnlinePlaceBetPanel = nullptr;
  engine::GameObject* OnlinePlayerFinderPanel = nullptr;
  engine::GameObject* TournamentSelectionPanel = nullptr;
  engine::GameObject* TournamentUsersPanel = nullptr;
  engine::GameObject* internetnotconnectedImage = nullptr;
  engine::GameObject* MusicPanel = nullptr;
  std::vector<ShowNHidePanel*> shopPanels;

  std::vector<engine::Button*> ComputerButtons;
  std::vector<engine::Button*> OffineButtons;
  std::vector<engine::Button*> OnilneButtons;

  engine::Image* MenuprofilePic = nullptr;
  engine::Image* userprofilepic = nullptr;
  engine::Image* shopprofilepic = nullptr;
  engine::Image* playerfinderpic = nullptr;
  engine::SpritePtr imageFromStoreage;
  engine::SpritePtr SpriteFromResources;
  engine::SpritePtr BackgroundImageFromResources;

  engine::TextField* nameField = nullptr;
  // The music list's file picker, set by the scene: the music button opens it for an empty list.
  std::function<void()> PickAudioFile;
  std::span<const record::StakeLevel> stakes;

  // Pages the links open (configuration); the game's own store page comes from platform/Share.
  std::string developerPage;
  std::string privacyPolicy;
  std::string otherStorePage;  // the game's page on the other platform's app store

  void UpdateCoins();
  void RefreshCoins() override { UpdateCoins(); }
  // Takes `coins` through the wallet; false, with nothing taken, when the balance is short.
  bool reduceCoins(int coins);
  void OpenPanel(engine::GameObject& panel);
  void OpenPanelAfterLoading(engine::GameObject& panel) { OpenPanel(panel); }
  void ChangeAllAvatars();
  void profileUploaded();
  void GuestLoginButtonclicked();
  void SavePlayerName();
  void LogOut();
  void OpenDailyRewards();
  void OpenMusicPanel();
  void Quit();
  void ShowComingSoonToast();
  void CoinsnoteneoughToast();
  void InternetNOtconnectToast();

  // Links out: each needs a connection and refuses with NoInternetToast without one.
  void Rateus();
  void Rateussimple();
  void TokenmereOpen();
  void MoreGames();
  void PrivcyPolicy();
  // Works offline: the player said no to rating, so the review is not asked for again.
  void dontratebutsave();
  void NoInternetToast();
  // Works offline: the text goes to the share action.
  void ShareUs();
  void gameStartReset();
  void LoadSceneAsync(std::string_view scene);
  // Shows the loading screen and switches to `scene` when its bar is full.
  void ShowLoadingScreenFor(std::string_view scene);

  // Records the entry fee of the tournament card on `card` as the chosen tournament's figure.
  void OpenTournamentScreen(engine::GameObject& card);
  void PlayerSelectorOffline(int val);
  void PlayerSelectorComputer();
  void OnlinePlaybtnpressed();
  void BetPlacedNFindPlayerPanel(int Bet);
  // True from the moment a match is accepted until the menu scene is left.
  bool matchStarting() const { return matchStarting_; }

 protected:
  void Awake() override;
  void OnEnable() override;
  void Start() override;
  void Update() override;

 private:
  record::Wallet& PlayerWallet();
  void GrantStartingBalances();
  void RepairNegativeCoins();
  void ShowCoins();
  void ShowGems();
  bool HandleBack();
  void PlayButtonSound();
  void PutPicture(const engine::SpritePtr& picture);
  void BeginMatchStart(const std::vector<engine::Button*>& buttons, std::string_view waitingFor);
  void StartMatchAfterWait(engine::GameObject* selector);
  void RefuseOffline();
  bool OpenLink(std::string_view address);
  engine::Routine HandOver(std::vector<engine::GameObject*> hide, std::function<void()> then);
  engine::Routine LoadBackground();
  engine::Routine ResolvePicture();

  std::optional<record::Wallet> wallet_;
  bool matchStarting_ = false;
};
