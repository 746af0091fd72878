/*
 * Runs the menu from the moment it is enabled until a match or another scene takes over. OnEnable
 * puts the stored balances in order before it draws them; Start then finds the companions, opens
 * the splash and loads the pictures. Balances go through one Wallet, and UpdateCoins redraws them
 * after a change. Match starts share one path: check, charge if there is a fee, fill the session,
 * then BeginMatchStart blocks further starts and HandOver moves on after a wait. Panels and scenes
 * are opened through the SplashLogo on splashscreen.
 */
#include "menu/Launcher.h"

#include <spdlog/spdlog.h>

#include <filesystem>

#include "economy/MatchEntry.h"
#include "economy/UserProfile.h"
#include "effects/DeviceVibration.h"
#include "engine/Application.h"
#include "engine/Engine.h"
#include "engine/Input.h"
#include "menu/BackgroundSceneLoad.h"
#include "menu/Connectivity.h"
#include "menu/PlayGames.h"
#include "menu/ShowNHidePanel.h"
#include "menu/SplashLogo.h"
#include "menu/TournamentButton.h"
#include "platform/Share.h"
#include "platform/Toast.h"
#include "platform/Vibration.h"
#include "record/MatchSession.h"
#include "record/NumberFormat.h"
#include "record/PlayerPicture.h"
#include "record/PrefKeys.h"
#include "record/SceneNames.h"
#include "record/ThemePicture.h"

namespace {

// The delays are in seconds, counted from OnEnable for the reset and from Start for the picture.
constexpr double kResetDelay = 1;
constexpr double kPictureDelay = 2;
constexpr double kGalleryReadDelay = 0.5;
constexpr std::string_view kNotEnoughCoins = "Not Enough Coins. Buy From Shop";
constexpr std::string_view kNoInternet = "Connect to the Internet :(";
constexpr std::string_view kWaitForBoard = "Setting up the board...";
constexpr std::string_view kWaitForTable =
    "Entry fee paid. Joining the table to look for an opponent...";
constexpr std::string_view kNoInternetLinks = "Sorry! Check Internet Connection";
constexpr std::string_view kShareOpening = "I am Playing Rollmarch, Availabe on Android: ";
constexpr std::string_view kShareOtherStore = " and On IOs : ";

// A panel that is itself active but sits under an inactive parent counts as not showing.
bool Showing(const engine::GameObject* panel) { return panel && panel->activeInHierarchy(); }

// Accepts null, so panels the scene leaves unset can be passed in unchecked.
void SetShown(engine::GameObject* panel, bool shown) {
  if (panel) panel->SetActive(shown);
}

void SetText(engine::Label* label, std::string text) {
  if (label) label->text = std::move(text);
}

// Asks whether the keys exist, not what they hold: a stored balance of 0 still marks a record that
// is in use.
bool HoldsBalances(const engine::PreferenceStore& store) {
  return record::Has(store, record::kCoins) || record::Has(store, record::kGems) ||
         record::Has(store, record::kTotalCoins) || record::Has(store, record::kSpinnerTurns);
}

}  // namespace

// Invoke finds methods by name, so both must be registered before OnEnable and Start schedule
// them.
void Launcher::Awake() {
  RegisterInvokable("gameStartReset", &Launcher::gameStartReset);
  RegisterInvokable("ChangeAllAvatars", &Launcher::ChangeAllAvatars);
}

// The order matters: a new record must be filled and a negative balance mended before the labels
// read them.
void Launcher::OnEnable() {
  GrantStartingBalances();
  RepairNegativeCoins();
  ShowCoins();
  SetText(PlayerRank, std::to_string(record::Get(engine::Prefs(), record::kRank)));
  ShowGems();
  Invoke("gameStartReset", kResetDelay);
  if (playgames) playgames->Invoke("SignInPlayGames", PlayGames::kSignInDelay);
}

// Until these lookups have run the companions are null, and they stay null if the scene has none,
// which is why each use tests them first.
void Launcher::Start() {
  audiomanager = engine::Engine::Get().scenes.FindObjectOfType<AudioManager>(true);
  userprofile = engine::Engine::Get().scenes.FindObjectOfType<UserProfile>(true);
  dailyrewards = engine::Engine::Get().scenes.FindObjectOfType<platform::DailyRewards>(true);
  platform::Vibration::Get().SetShakeTarget(gameObject());
  if (splashscreen) {
    splashscreen->SetActive(true);
    splashscreen->GetComponent<SplashLogo>()->openSplash();
  }
  StartCoroutine(LoadBackground());
  Invoke("ChangeAllAvatars", kPictureDelay);
}

// While a match start is under way the back key is ignored, so the panels HandOver is about to
// hide stay as they are. The click sounds only when HandleBack used the key.
void Launcher::Update() {
  if (engine::CurrentInput().GetKeyDown(engine::Key::Back) && !matchStarting_ && HandleBack())
    PlayButtonSound();
}

record::Wallet& Launcher::PlayerWallet() {
  if (!wallet_) wallet_.emplace(engine::Prefs());
  return *wallet_;
}

void Launcher::GrantStartingBalances() {
  engine::PreferenceStore& store = engine::Prefs();
  if (record::Get(store, record::kFirstTime) != 0) return;
  // A record that already holds a balance lost only its mark: granting would overwrite coins.
  if (HoldsBalances(store)) {
    spdlog::warn(
        "\"FirstTime\" was unset on a record that holds balances; marking it, granting nothing");
    record::Set(store, record::kFirstTime, 1);
    return;
  }
  // The balances and the mark are written in one transaction because they belong together: a mark
  // without balances would block the grant for good, and balances without the mark would take the
  // branch above at the next start.
  record::Wallet& wallet = PlayerWallet();
  store.Transaction([&] {
    wallet.Set(record::Currency::kGems, 0);
    wallet.Set(record::Currency::kCoins, kStartingCoins);
    wallet.SetTotalCoins(kStartingCoins);
    wallet.Set(record::Currency::kSpins, kStartingSpins);
    record::Set(store, record::kFirstTime, 1);
  });
}

// Only a damaged record holds a negative balance; the wallet never writes one.
void Launcher::RepairNegativeCoins() {
  // Reads the stored figure straight from the preferences, so the log can report the damaged value
  // before it is replaced.
  const int32_t stored = record::Get(engine::Prefs(), record::kCoins);
  if (stored >= 0) return;
  spdlog::warn("The stored coin balance was {}; it now reads 0", stored);
  PlayerWallet().Set(record::Currency::kCoins, 0);
}

void Launcher::ShowCoins() {
  const std::string coins = record::WithThousands(PlayerWallet().Balance(record::Currency::kCoins));
  SetText(PlayerCoins, coins);
  SetText(PlayerCoinsBetPanel, coins);
  SetText(playercoinsFortuneWheel, coins);
}

void Launcher::ShowGems() {
  const std::string gems = std::to_string(PlayerWallet().Balance(record::Currency::kGems));
  SetText(PlayerGemsMenu, gems);
  SetText(PlayerGemsProfile, gems);
}

// The repair comes before the labels are redrawn, so they never show a negative figure, and the
// upload comes last, after the record has been put right.
void Launcher::UpdateCoins() {
  if (userprofile) userprofile->updateProfileValues();
  RepairNegativeCoins();
  ShowCoins();
  ShowGems();
  if (playgames) playgames->UploadProgress();
}

// Redraws the balances itself on success, so callers need no UpdateCoins of their own.
bool Launcher::reduceCoins(int coins) {
  const bool taken = PlayerWallet().Spend(record::Currency::kCoins, coins);
  if (taken) UpdateCoins();
  return taken;
}

// Handles one step per key press, and the order of the checks decides which. On the mode panel it
// closes the open shop popups and counts the key as used even when there are none. The panels in
// the list lead back to the mode panel, and the tournament screens go back one level at a time:
// users, selection, mode panel. False means no known panel was showing.
bool Launcher::HandleBack() {
  if (Showing(Modeselectpanel)) {
    for (ShowNHidePanel* popup : shopPanels)
      if (popup && popup->gameObject().activeInHierarchy()) popup->Close();
    return true;
  }
  for (engine::GameObject* panel :
       {shoppanel, PlayerSelectorpanel, computerpanel, OnlinePlaceBetPanel, settingpanel}) {
    if (!Showing(panel)) continue;
    panel->SetActive(false);
    SetShown(Modeselectpanel, true);
    return true;
  }
  if (Showing(TournamentSelectionPanel)) {
    SetShown(Modeselectpanel, true);
    TournamentSelectionPanel->SetActive(false);
    return true;
  }
  if (Showing(TournamentUsersPanel)) {
    TournamentUsersPanel->SetActive(false);
    SetShown(TournamentSelectionPanel, true);
    return true;
  }
  return false;
}

void Launcher::PlayButtonSound() {
  if (audiomanager) audiomanager->ButtonclickSound();
}

// Without a splashscreen the panel does not open at all, since SplashLogo is what brings it up.
// The splash object must carry that component.
void Launcher::OpenPanel(engine::GameObject& panel) {
  if (!splashscreen) return;
  splashscreen->SetActive(true);
  splashscreen->GetComponent<SplashLogo>()->openSplash(panel);
}

void Launcher::ShowLoadingScreenFor(std::string_view scene) {
  if (!splashscreen) return;
  splashscreen->SetActive(true);
  splashscreen->GetComponent<SplashLogo>()->Openscene(scene);
}

void Launcher::LoadSceneAsync(std::string_view scene) {
  StartCoroutine(menu::LoadSceneInBackground(std::string(scene)));
}

engine::Routine Launcher::LoadBackground() {
  auto request = engine::Resources::LoadSpriteAsync(record::ThemePicturePath(engine::Prefs()));
  while (!request->isDone) co_await engine::NextFrame{};
  // A missing picture or image slot leaves the present background in place.
  if (!request->asset || !BgImage) co_return;
  BackgroundImageFromResources = request->asset;
  BgImage->sprite = BackgroundImageFromResources;
}

// Also reached through a delayed Invoke, so it checks that the component is still active before
// starting a coroutine on it.
void Launcher::ChangeAllAvatars() {
  if (isActiveAndEnabled()) StartCoroutine(ResolvePicture());
}

// A picture from the gallery takes precedence over the built-in one. If it cannot be read, the
// slots keep what they show; the built-in picture is loaded only when there is no gallery picture.
engine::Routine Launcher::ResolvePicture() {
  if (const auto gallery = record::GalleryPicture()) {
    co_await engine::WaitForSeconds{kGalleryReadDelay};
    if (engine::SpritePtr picture = record::ReadPictureSprite(*gallery)) {
      imageFromStoreage = picture;
      PutPicture(imageFromStoreage);
    }
    co_return;
  }
  auto request = engine::Resources::LoadSpriteAsync(record::BuiltInPlayerPicture(engine::Prefs()));
  while (!request->isDone) co_await engine::NextFrame{};
  if (!request->asset) co_return;
  SpriteFromResources = request->asset;
  PutPicture(SpriteFromResources);
}

void Launcher::PutPicture(const engine::SpritePtr& picture) {
  for (engine::Image* slot : {MenuprofilePic, userprofilepic, shopprofilepic, playerfinderpic})
    if (slot) slot->sprite = picture;
}

void Launcher::profileUploaded() {
  SetShown(AvatarPanel, false);
  SetShown(UserProfilePanel, true);
  // Raised so it shows above the panel it was opened from (the shop's avatar list).
  if (UserProfilePanel) UserProfilePanel->SetAsLastSibling();
  ChangeAllAvatars();
}

void Launcher::GuestLoginButtonclicked() {
  SetShown(LoginPanel, false);
  SetShown(namePanel, true);
  if (nameField) nameField->Focus();
}

void Launcher::SavePlayerName() {
  const std::string name = nameField ? nameField->text() : "";
  // Refuses an empty name or one made of spaces alone, and a missing field counts as empty. An
  // accepted name is stored as typed, so spaces around it stay.
  if (name.find_first_not_of(' ') == std::string::npos) {
    platform::Toast::Show("Type a name first", 1, platform::Toast::kMiddleCentre);
    return;
  }
  record::Set(engine::Prefs(), record::kPlayerName, name);
  SetShown(namePanel, false);
  SetShown(Modeselectpanel, true);
}

// Clears the player's identity, meaning gallery picture, name and applied avatar, and leaves the
// balances alone. The error from removing the file is dropped so that a failed removal does not
// stop the logout. Loading the launcher scene again then rebuilds the menu.
void Launcher::LogOut() {
  std::error_code ignored;
  std::filesystem::remove(record::GalleryPicturePath(), ignored);
  engine::PreferenceStore& store = engine::Prefs();
  record::Delete(store, record::kPlayerName);
  record::Set(store, record::kAppliedAvatar, -1);
  SetShown(LogoutPanel, false);
  SetShown(Modeselectpanel, false);
  ShowLoadingScreenFor(record::kLauncher);
}

void Launcher::OpenDailyRewards() {
  if (dailyrewards) dailyrewards->Open();
}

// With music in the session's list the panel opens; with an empty list the file picker opens
// instead, if the scene has set one.
void Launcher::OpenMusicPanel() {
  if (!record::Session().MusicsLinks.empty()) {
    if (MusicPanel) MusicPanel->SetActive(true);
  } else if (PickAudioFile) {
    PickAudioFile();
  }
}

void Launcher::Quit() { engine::App().Quit(); }

void Launcher::ShowComingSoonToast() {
  platform::Toast::Show("Coming Soon!", 2, platform::Toast::kMiddleCentre);
}

void Launcher::CoinsnoteneoughToast() {
  platform::Toast::Show(std::string(kNotEnoughCoins), 1, platform::Toast::kMiddleCentre);
}

void Launcher::InternetNOtconnectToast() {
  platform::Toast::Show(std::string(kNoInternet), 1, platform::Toast::kMiddleCentre);
}

void Launcher::gameStartReset() {
  record::Session().GameFinished = false;
  record::Session().betamount = 0;
}

// The one guard against a second start while the waiting panel shows: the buttons go grey at
// once, and the operations themselves refuse while a start is under way.
void Launcher::BeginMatchStart(const std::vector<engine::Button*>& buttons,
                               std::string_view waitingFor) {
  matchStarting_ = true;
  // The buttons are used without a null check, so the lists the scene fills must hold no null
  // entries.
  for (engine::Button* button : buttons) button->interactable = false;
  SetText(FishPanelText, std::string(waitingFor));
  SetShown(FishPanel, true);
}

// Both parameters are taken by value because the coroutine outlives the call that starts it;
// references to the caller's temporaries would dangle after the wait. Panels are hidden before
// `then` runs, so whatever it opens comes up after they are gone.
engine::Routine Launcher::HandOver(std::vector<engine::GameObject*> hide,
                                   std::function<void()> then) {
  co_await engine::WaitForSeconds{kHandOverSeconds};
  for (engine::GameObject* panel : hide) SetShown(panel, false);
  then();
}

void Launcher::StartMatchAfterWait(engine::GameObject* selector) {
  StartCoroutine(HandOver({selector, FishPanel, Modeselectpanel},
                          [this] { ShowLoadingScreenFor(record::kGameOffline); }));
}

// A card without a TournamentButton leaves the amount stored earlier unchanged.
void Launcher::OpenTournamentScreen(engine::GameObject& card) {
  if (const auto* tournament = card.GetComponent<TournamentButton>())
    record::Set(engine::Prefs(), record::kTournamentAmount, tournament->EntryFee());
}

// Charges no fee, so unlike the other two starts it has no balance to check; `val` goes into the
// session as the number of players.
void Launcher::PlayerSelectorOffline(int val) {
  if (matchStarting_) return;
  record::MatchSession& session = record::Session();
  session.playercount = val;
  session.isbot = false;
  session.isOnlinneMode = false;
  BeginMatchStart(OffineButtons, kWaitForBoard);
  StartMatchAfterWait(PlayerSelectorpanel);
}

void Launcher::PlayerSelectorComputer() {
  if (matchStarting_) return;
  // The stake comes before any change to the session, so a refusal leaves session and buttons as
  // they were.
  if (!economy::StakeComputerMatch(engine::Prefs())) {
    platform::Toast::ShowNative(std::string(kNotEnoughCoins));
    SetShown(NotenoughcoinsPanel, true);
    PlayButtonSound();
    return;
  }
  if (audiomanager) audiomanager->CoinSoundPlay();
  record::MatchSession& session = record::Session();
  session.playercount = 2;
  session.isbot = true;
  session.isOnlinneMode = false;
  // The stake was taken through the preference store and not through reduceCoins, so the labels
  // have to be redrawn here.
  UpdateCoins();
  BeginMatchStart(ComputerButtons, kWaitForBoard);
  StartMatchAfterWait(computerpanel);
}

void Launcher::RefuseOffline() {
  InternetNOtconnectToast();
  effects::RefusalVibration();
}

// The not-connected image stays up after a refusal and goes away at the next press that finds a
// connection.
void Launcher::OnlinePlaybtnpressed() {
  if (!menu::IsConnected()) {
    RefuseOffline();
    SetShown(internetnotconnectedImage, true);
    return;
  }
  if (OnlinePlaceBetPanel) OpenPanel(*OnlinePlaceBetPanel);
  SetShown(Modeselectpanel, false);
  SetShown(internetnotconnectedImage, false);
}

// `Bet` is the prize of a stake level, not its price: the level is looked up by prize, and its fee
// is what gets charged and kept as betamount. A prize that matches no level does nothing. The
// connection is checked before the coins are taken, so an offline player pays nothing.
void Launcher::BetPlacedNFindPlayerPanel(int Bet) {
  if (matchStarting_) return;
  if (!menu::IsConnected()) {
    RefuseOffline();
    return;
  }
  const auto level = record::ByPrize(stakes, Bet);
  if (!level) return;
  if (!reduceCoins(level->fee())) {
    effects::RefusalVibration();
    CoinsnoteneoughToast();
    return;
  }
  record::Session().betamount = level->fee();
  BeginMatchStart(OnilneButtons, kWaitForTable);
  StartCoroutine(HandOver({FishPanel, OnlinePlaceBetPanel, Modeselectpanel}, [this] {
    if (OnlinePlayerFinderPanel) OpenPanel(*OnlinePlayerFinderPanel);
  }));
}

// Returns false when offline, otherwise whatever OpenURL reports; Rateus relies on this result.
bool Launcher::OpenLink(std::string_view address) {
  if (!menu::IsConnected()) {
    NoInternetToast();
    return false;
  }
  return engine::App().OpenURL(address);
}

// The review is marked done only if the store page opened, so a try without a connection does not
// use it up. Rateussimple opens the same page and leaves the mark alone.
void Launcher::Rateus() {
  if (OpenLink(platform::StorePageAddress())) dontratebutsave();
}

void Launcher::Rateussimple() { OpenLink(platform::StorePageAddress()); }

void Launcher::TokenmereOpen() { Rateussimple(); }

void Launcher::MoreGames() { OpenLink(developerPage); }

void Launcher::PrivcyPolicy() { OpenLink(privacyPolicy); }

// Sets the same mark as a successful Rateus, so the record does not tell a refusal from a visit to
// the store page.
void Launcher::dontratebutsave() { record::Set(engine::Prefs(), record::kReviewdone, 1); }

// The toast appears in either case; the vibration needs the player's setting to be 1.
void Launcher::NoInternetToast() {
  if (record::Get(engine::Prefs(), record::kPlayerVibration) == 1)
    platform::Vibration::Get().VibrateError();
  platform::Toast::ShowNative(std::string(kNoInternetLinks));
}

// The message is the opening, this game's store page, the joining words and then otherStorePage,
// in that order.
void Launcher::ShareUs() {
  const std::string text = std::string(kShareOpening) + platform::StorePageAddress() +
                           std::string(kShareOtherStore) + otherStorePage;
  platform::ShareWithToast("Share", text);
}
