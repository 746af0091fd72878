// The social-network login, share and invite.
#include "economy/SocialScript.h"

#include <spdlog/spdlog.h>

#include <algorithm>
#include <cctype>

#include "effects/DeviceVibration.h"
#include "engine/Engine.h"
#include "platform/Toast.h"
#include "record/PlayerPicture.h"
#include "record/PrefKeys.h"
#include "record/Wallet.h"

namespace {

// An empty text counts as blank too, since all_of is true over nothing. The unsigned char
// parameter matters: isspace is undefined for negative values, which the bytes of an accented name
// would be where char is signed.
bool Blank(std::string_view text) {
  return std::all_of(text.begin(), text.end(),
                     [](unsigned char c) { return std::isspace(c) != 0; });
}

void SetShown(engine::GameObject* panel, bool shown) {
  if (panel) panel->SetActive(shown);
}

}  // namespace

void SocialScript::Awake() {
  platform::SocialNetwork& network = platform::SocialNetwork::Get();
  // A network that is already logged in skips Init and both of its callbacks.
  if (network.IsLoggedIn()) return;
  // While the network's own screens cover the game, the game stands still.
  network.Init(
      calls_, [] { spdlog::info("social network ready"); },
      [](bool shown) { engine::Engine::Get().time.setTimeScale(shown ? 1 : 0); });
}

void SocialScript::OnDestroy() {
  // Login, queries, share and invite all pass calls_ along with callbacks that capture this
  // component, so the pending ones are cancelled here, before the component is gone.
  calls_.Cancel();
  // A dialog left open when the scene goes must not leave the game frozen.
  engine::Engine::Get().time.setTimeScale(1);
}

void SocialScript::SocialLogin() {
  platform::SocialNetwork::Get().LogInWithReadPermissions(
      {"gaming_user_picture", "email", "user_friends"}, calls_,
      [this](const platform::SocialResult& result) { OnLoggedIn(result); });
}

void SocialScript::OnLoggedIn(const platform::SocialResult& result) {
  if (!result.error.empty()) {
    spdlog::warn("social login failed: {}", result.error);
    return;
  }
  platform::SocialNetwork& network = platform::SocialNetwork::Get();
  // A result without an error is not yet taken as a login. Unless the network itself reports a
  // session, the login panel stays up and neither query is sent.
  if (!network.IsLoggedIn()) return;
  SetShown(LoginPanel, false);
  SetShown(Modeselectpanel, true);
  // The name and the picture are separate requests with separate answers, so a failure of one
  // leaves what the other brought in place.
  network.GraphGet(
      kFirstNameQuery, calls_,
      [this](const platform::SocialResult& answer, const platform::SocialNetwork::Fields& fields) {
        OnFirstName(answer, fields);
      });
  network.GraphGetPicture(kPictureQuery, calls_,
                          [this](const platform::SocialResult& answer,
                                 const engine::Bitmap& picture) { OnPicture(answer, picture); });
}

void SocialScript::OnFirstName(const platform::SocialResult& result,
                               const platform::SocialNetwork::Fields& fields) {
  if (!result.error.empty()) {
    spdlog::warn("social first name not read: {}", result.error);
    return;
  }
  const auto name = fields.find("first_name");
  // An answer without the field is treated like an empty name and ends in the blank check below.
  const std::string firstName = name == fields.end() ? "" : name->second;
  // A blank name would leave the player nameless everywhere; the previous name stays.
  if (Blank(firstName)) {
    spdlog::warn("social first name is empty; the player name stays");
    return;
  }
  record::Set(engine::Prefs(), record::kPlayerName, firstName);
}

void SocialScript::OnPicture(const platform::SocialResult& result, const engine::Bitmap& picture) {
  // A picture less than one pixel wide or high is refused even when the network reports no error;
  // the logged reason is then empty.
  if (!result.error.empty() || picture.width < 1 || picture.height < 1) {
    spdlog::warn("social picture not read: {}", result.error);
    return;
  }
  // Saving comes first because the redraw is meant to show the stored picture. If the save fails,
  // the avatars and the name label stay as they are.
  if (!record::SaveGalleryPicture(picture, record::PictureEncoding::kPng)) return;
  if (ChangeAllAvatars) ChangeAllAvatars();
  if (PlayerName) PlayerName->text = record::Get(engine::Prefs(), record::kPlayerName);
}

void SocialScript::SocialShare() {
  platform::SocialNetwork::Get().ShareLink(
      {url, title, description, photourl}, calls_,
      [this](const platform::SocialResult& result) { Reward(result, "Share Failed"); });
}

void SocialScript::SocialGameRequest() {
  platform::SocialNetwork::Get().AppRequest(
      {"Hey! Come and play this awesome ludo game!", "Pawnvale", "app_users"}, calls_,
      [this](const platform::SocialResult& result) { Reward(result, "Invite Failed"); });
}

// Share and invite both end here and differ only in the failure text. A cancelled dialog pays
// nothing and gets the same toast and vibration as an error, but only an error is logged.
void SocialScript::Reward(const platform::SocialResult& result, std::string_view failure) {
  if (!result.error.empty() || result.cancelled) {
    if (!result.error.empty()) spdlog::warn("{}: {}", failure, result.error);
    platform::Toast::Show(std::string(failure), platform::Toast::kShortSeconds,
                          platform::Toast::kMiddleCentre);
    effects::RefusalVibration();
    return;
  }
  effects::TapVibration();
  // The coins are credited before RefreshCoins so that the display is refreshed with the new
  // balance already recorded. The toast below spells out 250, the present value of kReward, so the
  // two must be changed together.
  record::Wallet(engine::Prefs()).CreditCoins(kReward, record::CountsTowardTotal::kNo);
  if (launher) launher->RefreshCoins();
  platform::Toast::Show("250 Coins Added", platform::Toast::kShortSeconds,
                        platform::Toast::kMiddleCentre);
}
