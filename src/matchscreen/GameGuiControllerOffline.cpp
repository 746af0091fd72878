// The match screen controller.
#include "matchscreen/GameGuiControllerOffline.h"

#include <fmt/format.h>
#include <spdlog/spdlog.h>

#include <filesystem>

#include "economy/AdsManager.h"
#include "economy/MatchEntry.h"
#include "effects/AudioManager.h"
#include "effects/DeviceVibration.h"
#include "engine/Application.h"
#include "engine/Engine.h"
#include "engine/Input.h"
#include "engine/Resources.h"
#include "engine/TweenManager.h"
#include "match/KeptMatch.h"
#include "match/OfflineGameController.h"
#include "match/PawnController.h"
#include "platform/Share.h"
#include "platform/Toast.h"
#include "record/Counters.h"
#include "record/NumberFormat.h"
#include "record/PlayerPicture.h"
#include "record/PrefKeys.h"
#include "record/Prizes.h"
#include "record/SceneNames.h"
#include "record/ThemePicture.h"
#include "record/Wallet.h"

namespace {

// Drives the match screen from its set-up to leaving it. Start dresses the board, pawns and
// profiles from the stored choices and listens for the match end, which fills a finish panel and
// pays a win against the computer at most once per session flag. Pausing, focus changes and
// leaving all work through the engine's time scale, so waits that must run while the match is
// frozen use real time. The session's online and computer flags choose the path in nearly every
// step, and restarting_ locks out pausing and a second restart once a restart is accepted.
constexpr double kRanksDelay = 0.25;
constexpr double kSceneLoadDelay = 0.5;
constexpr double kMenuDelay = 1;
constexpr int kOpponentSets = 20;  // the simulated opponent wears one of the first 20 sets
constexpr const char* kYouWon = "You Won";
constexpr const char* kYouLose = "You Lose";

AdsManager* Ads() { return AdsManager::Instance(); }

void SetActive(engine::GameObject* object, bool active) {
  if (object) object->SetActive(active);
}

void SetText(engine::Label* label, const std::string& text) {
  if (label) label->text = text;
}

void SetPicture(engine::Image* image, const std::string& path) {
  if (image && !path.empty()) image->SetSprite(path);
}

// The player's gallery picture on a finish panel; without one the panel keeps its picture.
void ShowGalleryPicture(engine::Image* image) {
  if (!image) return;
  if (const auto gallery = record::GalleryPicture()) {
    if (engine::SpritePtr picture = record::ReadPictureSprite(*gallery)) image->sprite = picture;
  }
}

std::string PrizeText() {
  return record::WithThousands(record::OnlinePrize(record::Session().betamount));
}

void SetTimeScale(double scale) { engine::Engine::Get().time.setTimeScale(scale); }

void ForgetKeptMatch() {
  if (!KeptMatch(engine::Prefs()).Forget()) spdlog::warn("the kept match could not be forgotten");
}

}  // namespace

bool GameGuiControllerOffline::Online() const { return record::Session().isOnlinneMode; }

bool GameGuiControllerOffline::AgainstComputer() const { return record::Session().isbot; }

void GameGuiControllerOffline::Start() {
  engine::SceneManager& scenes = engine::Engine::Get().scenes;
  // Looked up before the listener is added at the end of Start; without a controller the match end
  // would never reach this screen.
  if (!offlineGameController)
    offlineGameController = scenes.FindObjectOfType<OfflineGameController>();
  if (!audiomanager) audiomanager = scenes.FindObjectOfType<AudioManager>();
  ShowPrizeBanner();
  SetActive(FinishPanelOffline.panel, false);
  setbackgroundNBaord();
  setProfilePic();
  setPins();
  LoadBadgesForAvatars();
  SetActive(MyRankPanel, Online());
  SetActive(OtherRankPanel, Online());
  if (Online()) StartCoroutine(RanksAfter(kRanksDelay));
  if (offlineGameController)
    offlineGameController->onMatchEnd.AddListener([this](int seat) { ShowMatchEnd(seat); });
}

void GameGuiControllerOffline::OnEnable() {
  if (AdsManager* ads = Ads()) ads->ShowBannerTop();
}

void GameGuiControllerOffline::OnDisable() {
  if (AdsManager* ads = Ads()) {
    ads->HideAdaptiveBannerTop();
    ads->HideAdaptiveBannerBottom();
    ads->HideBannerTop();
  }
}

void GameGuiControllerOffline::ShowPrizeBanner() {
  SetActive(BetPanel, Online());
  if (!Online()) return;
  // An online match cannot be restarted from here, so its button goes away together with the
  // banner's appearance.
  SetActive(RestartButton, false);
  SetText(BetText, record::BannerPrizeText(record::Session().betamount));
}

void GameGuiControllerOffline::setbackgroundNBaord() {
  StartCoroutine(LoadTheme());
  SetPicture(BoardImage, record::Numbered("shop/Boards/Boards/",
                                          record::Get(engine::Prefs(), record::kBoardNum)));
}

engine::Routine GameGuiControllerOffline::LoadTheme() {
  // Loaded in the background and polled once a frame, so the screen keeps running under the splash
  // until the picture is there.
  auto request = engine::Resources::LoadSpriteAsync(record::ThemePicturePath(engine::Prefs()));
  while (!request->isDone) co_await engine::NextFrame{};
  engine::SpritePtr picture = request->asset;
  // A theme number that names no theme (an older version's value) shows the default theme.
  if (!picture)
    picture = engine::Resources::LoadSprite(record::Numbered(record::kThemePicturePrefix, 0));
  for (engine::Image* image : {BgImage, splashimage})
    if (image) image->sprite = picture;
  // Only started once both images have their picture, so the fade uncovers a finished background.
  if (splashimage) StartCoroutine(HideSplash());
}

engine::Routine GameGuiControllerOffline::HideSplash() {
  constexpr double kFadeSeconds = 0.35;
  // The fade and the wait below both ignore the time scale. If the player pauses during the fade,
  // a scaled wait would stall and leave the splash object active over the screen.
  engine::Tweens().Fade(*splashimage, 0, kFadeSeconds).SetUnscaled();
  co_await engine::WaitForSecondsRealtime{kFadeSeconds};
  splashimage->gameObject().SetActive(false);
}

void GameGuiControllerOffline::setProfilePic() {
  if (const auto gallery = record::GalleryPicture()) {
    LoadSprite(gallery->string());
    return;
  }
  SetPicture(MyProfie, record::BuiltInPlayerPicture(engine::Prefs()));
}

void GameGuiControllerOffline::LoadSprite(const std::string& path) {
  PawnController::LoadSprite(path, MyProfie);
}

// Pictures are chosen in two passes: the player's set goes on all four colours, then an online
// match replaces red with a set drawn for the opponent. The order matters, as the first pass would
// otherwise overwrite the drawn set. Each set lists its pictures as red, green, blue, yellow.
void GameGuiControllerOffline::setPins() {
  const int applied = record::Get(engine::Prefs(), record::kPawnNum);
  // A stored number outside the table skips this pass, and the pawns keep the pictures they have.
  if (applied >= 0 && applied < kPawnSets) {
    const PawnSet& set = Pins[applied];
    const std::array<const std::vector<engine::Image*>*, 4> colours = {&tops_Red, &tops_Green,
                                                                       &tops_Blue, &tops_Yellow};
    for (size_t colour = 0; colour < colours.size(); ++colour)
      for (engine::Image* slot : *colours[colour]) SetPicture(slot, set[colour]);
  }
  if (!Online()) return;
  // Draws an index from 0 to 19, which needs at least 20 sets in Pins. Nothing excludes the
  // player's own set, so both sides can look alike.
  const int drawn = engine::Engine::Get().random.Range(0, kOpponentSets - 1);
  for (engine::Image* slot : tops_Red) SetPicture(slot, Pins[drawn][0]);
}

void GameGuiControllerOffline::nextpin() {
  record::Raise(engine::Prefs(), record::kPawnNum);
  // In an online match this also draws a new set for the opponent.
  setPins();
}

void GameGuiControllerOffline::LoadBadgesForAvatars() {
  SetPicture(myBadge,
             record::Numbered("shop/Badges/", record::Get(engine::Prefs(), record::kBadgeNum)));
  SetActive(OtherBadge ? &OtherBadge->gameObject() : nullptr, Online());
  if (Online())
    SetPicture(OtherBadge,
               record::Numbered("shop/Badges/", record::Get(engine::Prefs(), record::kBadgeOther)));
}

void GameGuiControllerOffline::giveRankstoProfile() {
  SetText(MyRankText, fmt::format("{}", record::Get(engine::Prefs(), record::kRank)));
  SetText(OtherRankText, fmt::format("{}", record::Get(engine::Prefs(), record::kOtherPlayerRank)));
}

engine::Routine GameGuiControllerOffline::RanksAfter(double seconds) {
  co_await engine::WaitForSeconds{seconds};
  giveRankstoProfile();
}

// The seat that made the last move is taken as the winner. Against the computer, seat 1 is the
// player and seat 3 the opponent.
void GameGuiControllerOffline::ShowMatchEnd(int moverSeat) {
  SetActive(WinnerBetCoinsonline ? &WinnerBetCoinsonline->gameObject() : nullptr, true);
  if (Online()) {
    ShowOnlineEnd(moverSeat);
  } else {
    ShowOfflineEnd(moverSeat);
  }
}

// Every outcome writes the same result into both panels' result texts.
void GameGuiControllerOffline::WriteStatus(const std::string& status) {
  SetText(FinishPanelOnline.winstatus, status);
  SetText(FinishPanelOffline.winstatus, status);
}

void GameGuiControllerOffline::ShowOnlineEnd(int moverSeat) {
  const FinishPanel& panel = FinishPanelOnline;
  SetActive(panel.panel, true);
  const std::string player = record::Get(engine::Prefs(), record::kPlayerName);
  const std::string opponent = offlineGameController ? offlineGameController->OpponentName() : "";
  const std::string opponentPicture =
      offlineGameController ? offlineGameController->OpponentPicture() : "";
  // A lost match shows the prize the opponent won; nothing is paid or taken here.
  if (moverSeat == 3 && AgainstComputer()) {
    SetPicture(panel.winnerImage, opponentPicture);
    SetText(panel.winnerName, opponent);
    SetText(WinnerBetCoinsonline, PrizeText());
    WriteStatus(kYouLose);
    SetText(panel.looserName, player);
    ShowGalleryPicture(panel.looserImage);
    return;
  }
  // RewardGiven stops a second end event from paying again. In that case the panel is shown but
  // its texts stay as they were.
  if (moverSeat != 1 || !AgainstComputer() || record::Session().RewardGiven) return;
  SetText(panel.winnerName, player);
  ShowGalleryPicture(panel.winnerImage);
  SetText(WinnerBetCoinsonline, PrizeText());
  WriteStatus(kYouWon);
  SetText(panel.looserName, opponent);
  SetPicture(panel.looserImage, opponentPicture);
  PayOnlineWin();
}

void GameGuiControllerOffline::ShowOfflineEnd(int moverSeat) {
  // A decided match is never offered again; the prize forgets it in its own transaction.
  const bool pays = AgainstComputer() && moverSeat == 1 && !record::Session().RewardGiven;
  if (!pays) ForgetKeptMatch();
  const FinishPanel& panel = FinishPanelOffline;
  SetActive(panel.panel, true);
  const std::string player = record::Get(engine::Prefs(), record::kPlayerName);
  if (!AgainstComputer()) {
    // A local match has no prize and names the winner by seat: seat 1 gets the stored player name
    // and seat 2 gives "Player 2", with the stored name then shown as the loser.
    SetText(panel.winnerName, moverSeat == 1 ? player : fmt::format("Player {}", moverSeat));
    if (moverSeat == 1) ShowGalleryPicture(panel.winnerImage);
    SetText(WinnerBetCoinsonline, "0");
    WriteStatus(kYouWon);
    SetText(panel.looserName, moverSeat == 1 ? "Remaining Players" : player);
    if (moverSeat != 1) ShowGalleryPicture(panel.looserImage);
    return;
  }
  const std::string computer = offlineGameController ? offlineGameController->OpponentName() : "";
  const std::string computerPicture =
      offlineGameController ? offlineGameController->OpponentPicture() : "";
  if (moverSeat == 3) {
    SetText(panel.winnerName, computer);
    SetPicture(panel.winnerImage, computerPicture);
    SetText(WinnerBetCoinsonline, "0");
    WriteStatus(kYouLose);
    SetText(panel.looserName, player);
    ShowGalleryPicture(panel.looserImage);
    return;
  }
  // The same conditions as pays above, so PayComputerWin is reached exactly when the kept match
  // has not been forgotten yet.
  if (moverSeat != 1 || record::Session().RewardGiven) return;
  SetText(panel.winnerName, player);
  ShowGalleryPicture(panel.winnerImage);
  SetText(WinnerBetCoinsonline, record::WithThousands(record::kComputerWinPrize));
  WriteStatus(kYouWon);
  SetText(panel.looserName, computer);
  SetPicture(panel.looserImage, computerPicture);
  PayComputerWin();
}

void GameGuiControllerOffline::PayComputerWin() {
  if (audiomanager) audiomanager->CoinSoundPlay();
  engine::PreferenceStore& store = engine::Prefs();
  // The payout depends on the number of wins before this one, so it is read before the payment.
  const int wins = record::Get(store, record::kGamesWon);
  bool paid = false;
  const bool written = store.Transaction([&] {
    // The match is forgotten only after Pay succeeds, because && stops at the first failure; a
    // refused payment leaves the kept match alone.
    paid = record::Wallet(store).Pay(record::ComputerWinPayout(wins)) && KeptMatch(store).Forget();
  });
  // Two results are checked: written tells whether the transaction went through, paid whether both
  // steps inside it did.
  if (!written || !paid) spdlog::error("the computer match's prize could not be paid");
  record::Session().RewardGiven = true;
}

void GameGuiControllerOffline::PayOnlineWin() {
  if (!record::Wallet(engine::Prefs()).Pay(record::OnlineWinPayout(record::Session().betamount)))
    spdlog::error("the online match's prize could not be paid");
  if (audiomanager) audiomanager->CoinSoundPlay();
  record::Session().RewardGiven = true;
}

void GameGuiControllerOffline::Update() {
  if (engine::CurrentInput().GetKeyDown(engine::Key::Back)) {
    Pause();
    if (audiomanager) audiomanager->ButtonclickSound();
  }
  WatchFocus();
}

// Focus has three states here: no value means no change this frame, false means it was lost and
// true that it came back. A suspend change is only logged.
void GameGuiControllerOffline::WatchFocus() {
  const engine::Input& input = engine::CurrentInput();
  if (input.SuspendChange()) spdlog::info("Paused Game");
  const std::optional<bool> focus = input.FocusChange();
  if (!focus || restarting_) return;
  if (!*focus) {
    Pause();
    // Pause freezes only an offline match, so this line is what stops an online one while the
    // screen is out of focus.
    SetTimeScale(0);
  } else if (Online()) {
    SetTimeScale(1);
    platform::Toast::Show("Connection didn't Lost as Pro Bot Played from your Side", 3,
                          platform::Toast::kMiddleCentre);
  }
}

void GameGuiControllerOffline::AbandonMatch() {
  if (offlineGameController) {
    offlineGameController->Abandon();
  } else {
    ForgetKeptMatch();
  }
}

void GameGuiControllerOffline::Pause() {
  if (restarting_) return;
  // An online match goes on behind the pause panel.
  if (!Online()) SetTimeScale(0);
  SetActive(PausePanel, true);
}

void GameGuiControllerOffline::Resume() {
  SetTimeScale(1);
  SetActive(PausePanel, false);
}

void GameGuiControllerOffline::Restart() {
  if (restarting_) return;
  // A computer match costs its entry fee each time, as from the menu, so a prize is never won
  // twice for one fee; a local match restarts freely.
  if (AgainstComputer() && !Online() && !economy::StakeComputerMatch(engine::Prefs())) {
    platform::Toast::ShowNative("Not Enough Coins. Buy From Shop");
    effects::RefusalVibration();
    return;
  }
  // One fee, one match: nothing may pause or tap again while the scene changes.
  restarting_ = true;
  AbandonMatch();
  std::vector<engine::Button*> buttons;
  if (PausePanel) PausePanel->CollectComponentsInChildren(buttons, true);
  // The flag stops Pause and Restart, but the panel's other buttons, such as the one for resuming,
  // do not look at it and are switched off here.
  for (engine::Button* button : buttons) button->interactable = false;
  SetActive(PausePanel, false);
  StartCoroutine(RestartOnRealTime());
}

engine::Routine GameGuiControllerOffline::RestartOnRealTime() {
  // Pausing has usually set the time scale to 0, where a scaled wait would never end.
  co_await engine::WaitForSecondsRealtime{kSceneLoadDelay};
  // The scale belongs to the engine and not to the scene, so it is set back before the new match
  // loads.
  SetTimeScale(1);
  engine::Engine::Get().scenes.LoadScene(std::string(record::kGameOffline));
}

// Online, this only asks: the match goes on until the player confirms, which leads to
// LoadMainMenuOnline, or cancels. Offline, it leaves straight away.
void GameGuiControllerOffline::LoadMainMenu() {
  if (Online()) {
    // Once the match is decided nothing is lost by leaving, and the panel says so.
    const bool decided = offlineGameController && offlineGameController->MatchFinished();
    SetText(OnlineQuitText, decided ? "The match is over. Your result is kept."
                                    : "Your opponent wins and the entry fee is lost.");
    SetActive(OnlineQuitPanel, true);
    return;
  }
  AbandonMatch();
  // Must come before the routine below, whose wait runs on scaled time and would hang in a paused
  // match. With the second wait in LoadScene, the scene changes after 1 + 0.5 = 1.5 seconds.
  SetTimeScale(1);
  StartCoroutine(LoadMainMenuOfflineAfter(kMenuDelay));
}

engine::Routine GameGuiControllerOffline::LoadMainMenuOfflineAfter(double seconds) {
  co_await engine::WaitForSeconds{seconds};
  LoadMainMenuOffline();
}

void GameGuiControllerOffline::LoadMainMenuOnline() {
  if (AdsManager* ads = Ads()) {
    ads->HideBannerTop();
    ads->HideAdaptiveBannerTop();
  }
  // Focus loss may have stopped the clock, and the wait in LoadScene needs it running.
  SetTimeScale(1);
  SetActive(PausePanel, false);
  StartCoroutine(LoadScene(std::string(record::kSplash)));
}

// Leaves the time scale alone, so the caller must have set it running, as LoadMainMenu does.
void GameGuiControllerOffline::LoadMainMenuOffline() {
  if (AdsManager* ads = Ads()) {
    ads->HideBannerTop();
    ads->HideAdaptiveBannerTop();
  }
  StartCoroutine(LoadScene(std::string(record::kSplash)));
}

// Takes the name by value, so the routine owns its copy across the wait after the caller's string
// is gone.
engine::Routine GameGuiControllerOffline::LoadScene(std::string scene) {
  co_await engine::WaitForSeconds{kSceneLoadDelay};
  engine::Engine::Get().scenes.LoadScene(scene);
}

void GameGuiControllerOffline::CancelOnlineQuit() { SetActive(OnlineQuitPanel, false); }

// There is no opponent to ask, so each request is refused and the button is then switched off.
void GameGuiControllerOffline::rematch() {
  effects::RefusalVibration();
  platform::Toast::ShowNative("Other player has left!");
  if (rematchbutton) rematchbutton->interactable = false;
}

void GameGuiControllerOffline::shareFromFinishscreen() {
  const std::string text =
      fmt::format("I am playing Tokenmere, Availabe on : {}", platform::StorePageAddress());
  platform::ShareWithToast("Share", text);
}
