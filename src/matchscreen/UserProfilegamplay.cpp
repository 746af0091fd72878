// The player card of the match scene.
#include "matchscreen/UserProfilegamplay.h"

#include <fmt/format.h>
#include <spdlog/spdlog.h>

#include <filesystem>

#include "effects/DeviceVibration.h"
#include "engine/Engine.h"
#include "engine/Resources.h"
#include "match/OfflineGameController.h"
#include "matchscreen/GameGuiControllerOffline.h"
#include "platform/Toast.h"
#include "record/MatchRecord.h"
#include "record/MatchSession.h"
#include "record/NumberFormat.h"
#include "record/PlayerPicture.h"
#include "record/PrefKeys.h"
#include "record/Wallet.h"

namespace {

// LoadProfile opens a card for these two seats only: the local player at 1 and, in a two-player
// online match against the bot, the opponent at 3.
constexpr int kPlayerSeat = 1;
constexpr int kOpponentSeat = 3;
constexpr double kRequestDelay = 2;

void SetText(engine::Label* label, const std::string& text) {
  if (label) label->text = text;
}

void SetActive(engine::GameObject* object, bool active) {
  if (object) object->SetActive(active);
}

std::string Plain(int64_t value) { return fmt::format("{}", value); }

// Games played by band of total coins.
int DrawGames(engine::Random& random, int64_t total) {
  // Range includes both ends and each band includes its upper limit, so a total of exactly
  // 1,000,000 still draws 30 to 49 games and 1,000,001 draws 80 to 119.
  if (total <= 1'000'000) return random.Range(30, 49);
  if (total <= 5'000'000) return random.Range(80, 119);
  if (total <= 10'000'000) return random.Range(150, 199);
  return random.Range(200, 299);
}

}  // namespace

// The 64-bit parameter keeps the product from overflowing: 49,999,999 × 59 is 2,949,999,941, past
// the int32 limit, before the division brings it back to 29,499,999.
int64_t UserProfilegamplay::PercentOf(int64_t total, int percent) { return total * percent / 100; }

// The draws run in a fixed order (total, percentage, games, win ratio), so reordering them changes
// the figures a given generator state yields. The total must come first because the current coins
// and the games band depend on it. For example, a total of 3,000,000 with 45 % gives 1,350,000
// current coins and 80 to 119 games.
UserProfilegamplay::OpponentFigures UserProfilegamplay::DrawOpponent(engine::Random& random) {
  OpponentFigures figures;
  figures.total = random.Range(200'000, 49'999'999);
  figures.current = PercentOf(figures.total, random.Range(30, 59));
  figures.games = DrawGames(random, figures.total);
  figures.winRatio = random.Range(60, 94);
  // Both divisions drop the remainder: 87 games at 73 % give 6351, so 63 won and rank 21. Over all
  // the bands the rank runs from 6 to 93.
  figures.won = figures.games * figures.winRatio / 100;
  figures.rank = figures.games * figures.winRatio / 300;
  return figures;
}

// The early return keeps a new player's card from dividing by zero. The format drops trailing
// zeros, so 2 won of 4 reads "50%" rather than "50.00000%".
std::string UserProfilegamplay::WinRateText(int played, int won) {
  if (played == 0) return "0%";
  const float rate = static_cast<float>(won) / static_cast<float>(played) * 100.0f;
  return fmt::format("{:.7g}%", rate);
}

// The name has to match the string sendFriendRequest passes to Invoke, which finds the method by
// that text.
void UserProfilegamplay::Awake() {
  RegisterInvokable("requestsentToast", &UserProfilegamplay::requestsentToast);
}

// References set in the scene are kept; the search fills only empty ones. The call to
// updateotherProfile settles and stores the opponent's figures before a card is asked for, and the
// panel stays closed as long as isotheruser is still false.
void UserProfilegamplay::Start() {
  engine::SceneManager& scenes = engine::Engine::Get().scenes;
  if (!offlineGameController)
    offlineGameController = scenes.FindObjectOfType<OfflineGameController>();
  if (!gameguicontroller) gameguicontroller = scenes.FindObjectOfType<GameGuiControllerOffline>();
  SetActive(friendrequestobject, false);
  updateotherProfile();
}

// All three conditions must hold. A missing controller counts as zero players, so the opponent
// card is then refused instead of dereferencing null.
bool UserProfilegamplay::OpponentCardAvailable() const {
  const record::MatchSession& session = record::Session();
  const int players = offlineGameController ? offlineGameController->TotalPlayers : 0;
  return session.isOnlinneMode && session.isbot && players == 2;
}

// Numbers outside 1 to 4 are ignored silently, while seats 2 and 4, and seat 3 when its card is
// unavailable, get the refusal toast. isotheruser is set after updateotherProfile because the
// first run of that method resets it to false.
void UserProfilegamplay::LoadProfile(int num) {
  if (num < 1 || num > 4) return;
  if (num == kPlayerSeat) {
    updatemyProfile();
    isotheruser = false;
    return;
  }
  if (num == kOpponentSeat && OpponentCardAvailable()) {
    updateotherProfile();
    isotheruser = true;
    return;
  }
  NotOnlineToast();
}

void UserProfilegamplay::NotOnlineToast() {
  effects::RefusalVibration();
  platform::Toast::ShowNative("You are not in Online Mode! :)");
}

// Without an image nothing is loaded. Otherwise the load's result replaces the old sprite with no
// check of what came back.
void UserProfilegamplay::SetPicture(engine::Image* image, const std::string& path) {
  if (!image) return;
  engine::SpritePtr picture = engine::Resources::LoadSprite(path);
  image->sprite = picture;
}

// One stored number picks both the opponent's picture and the entry in OtherPlayerName, so face
// and name belong together; the badge has its own key.
void UserProfilegamplay::ShowOpponentIdentity() {
  const int number = record::MatchRead(engine::Prefs(), record::kOnlinePlayerNum);
  SetPicture(profilePic, record::Numbered("Profile_images/", number));
  SetPicture(
      profileBadge,
      record::Numbered("shop/Badges/", record::MatchRead(engine::Prefs(), record::kBadgeOther)));
  const std::vector<std::string>* names =
      offlineGameController ? &offlineGameController->OtherPlayerName : nullptr;
  // Tests the list pointer before its size, and the sign before the cast to an unsigned index. If
  // any test fails the name is cleared, so no earlier name stays on the card.
  const bool named = names && number >= 0 && static_cast<size_t>(number) < names->size();
  SetText(MyName, named ? (*names)[number] : "");
}

// `count` formats the games, won, rank and win ratio figures; the two coin figures use thousands
// separators whichever formatter is passed.
void UserProfilegamplay::ShowOpponentFigures(const OpponentFigures& figures,
                                             std::string (*count)(int64_t)) {
  SetText(TotalCoins, record::WithThousands(figures.total));
  SetText(CurrentMoney, record::WithThousands(figures.current));
  SetText(GamesPlayed, count(figures.games));
  SetText(GamesWon, count(figures.won));
  SetText(Rank, count(figures.rank));
  SetText(WinRate, count(figures.winRatio) + "%");
}

// The casts to int32 lose nothing for drawn figures, since the total stays below 50,000,000.
// StoredOpponent reads the same six keys, so a figure added here must be added there too, or a
// reopened card would show its default.
void UserProfilegamplay::StoreOpponent(const OpponentFigures& figures) {
  engine::PreferenceStore& store = engine::Prefs();
  record::MatchWrite(store, record::kOthertotalmoneyrand, static_cast<int32_t>(figures.total));
  record::MatchWrite(store, record::kOthercurrentmoneyrand, static_cast<int32_t>(figures.current));
  record::MatchWrite(store, record::kOthertotalgamesrand, figures.games);
  record::MatchWrite(store, record::kOthergameswonrand, figures.won);
  record::MatchWrite(store, record::kOtherwinrationrand, figures.winRatio);
  record::MatchWrite(store, record::kOtherPlayerRank, figures.rank);
}

UserProfilegamplay::OpponentFigures UserProfilegamplay::StoredOpponent() {
  const engine::PreferenceStore& store = engine::Prefs();
  OpponentFigures figures;
  figures.total = record::MatchRead(store, record::kOthertotalmoneyrand);
  figures.current = record::MatchRead(store, record::kOthercurrentmoneyrand);
  figures.games = record::MatchRead(store, record::kOthertotalgamesrand);
  figures.won = record::MatchRead(store, record::kOthergameswonrand);
  figures.winRatio = record::MatchRead(store, record::kOtherwinrationrand);
  figures.rank = record::MatchRead(store, record::kOtherPlayerRank);
  return figures;
}

// The first run settles the figures, from the generator or, in a replay, from the store; later
// runs only read them back and open the card. A replay therefore takes no draw from the generator
// here.
void UserProfilegamplay::updateotherProfile() {
  SetActive(friendrequestobject, true);
  ShowOpponentIdentity();
  if (!firstTime) {
    // Reopened, every stored figure is written with thousands separators.
    ShowOpponentFigures(StoredOpponent(), record::WithThousands);
    ShowCard();
    return;
  }
  // A replay shows the figures the live match drew.
  const OpponentFigures figures =
      record::Replaying() ? StoredOpponent() : DrawOpponent(engine::Engine::Get().random);
  ShowOpponentFigures(figures, Plain);
  // Later openings depend on this write, since they read the store and not `figures`. In a replay
  // it puts back the values just read.
  StoreOpponent(figures);
  // When Start makes the call isotheruser is normally false, so the labels are filled without
  // opening the panel.
  if (isotheruser) ShowCard();
  isotheruser = false;
  // From here on this component never draws again, which keeps the opponent's figures the same
  // each time the card is opened.
  firstTime = false;
}

// Both cards share the same panel and labels, so every figure is written again on each opening to
// replace the opponent's. A picture from the gallery takes precedence over the built-in one.
void UserProfilegamplay::updatemyProfile() {
  if (const auto gallery = record::GalleryPicture()) {
    LoadSprite(gallery->string());
  } else {
    SetPicture(profilePic, record::BuiltInPlayerPicture(engine::Prefs()));
  }
  const engine::PreferenceStore& store = engine::Prefs();
  SetPicture(profileBadge, record::Numbered("shop/Badges/", record::Get(store, record::kBadgeNum)));
  // The friend request belongs to the opponent's card, and updateotherProfile turns it back on.
  SetActive(friendrequestobject, false);
  const record::Wallet wallet(engine::Prefs());
  SetText(TotalCoins, record::WithThousands(wallet.TotalCoins()));
  SetText(CurrentMoney, record::WithThousands(wallet.Balance(record::Currency::kCoins)));
  SetText(MyName, record::Get(store, record::kPlayerName));
  // Read once and reused, so the two counts and the win rate come from the same values.
  const int played = record::Get(store, record::kGamesPlayed);
  const int won = record::Get(store, record::kGamesWon);
  SetText(GamesPlayed, Plain(played));
  SetText(GamesWon, Plain(won));
  SetText(Rank, Plain(record::Get(store, record::kRank)));
  SetText(WinRate, WinRateText(played, won));
  ShowCard();
}

// profilePic changes only when a picture was actually read; an empty path, a missing file or a
// failed read returns null and leaves the current sprite. Passing the error code makes a failed
// file check count as missing instead of throwing.
engine::SpritePtr UserProfilegamplay::LoadSprite(const std::string& path) {
  spdlog::info("Path is :{}", path);
  std::error_code error;
  if (path.empty() || !std::filesystem::exists(path, error)) return nullptr;
  engine::SpritePtr picture = record::ReadPictureSprite(path);
  if (picture && profilePic) profilePic->sprite = picture;
  return picture;
}

void UserProfilegamplay::ShowCard() { SetActive(UserProfilePanel, true); }

// The button is disabled at once, so it can't be pressed again while the confirmation waits out
// kRequestDelay. Nothing in this class enables it again.
void UserProfilegamplay::sendFriendRequest() {
  if (friendrequestbutton) friendrequestbutton->interactable = false;
  Invoke("requestsentToast", kRequestDelay);
}

// Each step to the button's label tolerates null, so without a label the log line and the toast
// still appear.
void UserProfilegamplay::requestsentToast() {
  engine::GameObject* label =
      friendrequestbutton ? friendrequestbutton->gameObject().Child(0) : nullptr;
  if (auto* text = label ? label->GetComponent<engine::Label>() : nullptr)
    text->text = "Request Sent";
  spdlog::info("Request Sent");
  platform::Toast::ShowNative("Request Sent :)");
}
