/*
 * Stages the search as timed routines started each time the component is enabled. Search waits 4
 * to 8 seconds, draws an opponent number and a badge at random, and lets the picture and the coin
 * bursts run alongside while it waits 3 more seconds. HandOver then writes the result to the
 * preferences and the session, asks the launcher for the game scene and hides the panel.
 */
#include "menu/PlayerFinder.h"

#include "engine/Engine.h"
#include "menu/Launcher.h"
#include "record/Counters.h"
#include "record/MatchSession.h"
#include "record/PrefKeys.h"
#include "record/SceneNames.h"

namespace {
// Must stay below kFoundSeconds: hiding the panel after those 3 seconds ends the routines, and a
// later picture would not appear.
constexpr double kOpponentPictureDelay = 1.5;
constexpr double kBurstSeconds = 0.05;
constexpr double kFoundSeconds = 3;
constexpr std::string_view kOpponentPictures = "Profile_images/";
constexpr std::string_view kBadgePictures = "shop/Badges/";

engine::Random& Draws() { return engine::Engine::Get().random; }
}  // namespace

void PlayerFinder::Start() {
  const auto level = record::ByFee(stakes, record::Session().betamount);
  if (level && BetAmoutn) BetAmoutn->text = level->prizeLabel;
}

void PlayerFinder::OnEnable() { StartCoroutine(Search()); }

engine::Routine PlayerFinder::Search() {
  if (SearchAnim2) SearchAnim2->SetActive(true);
  co_await engine::WaitForSeconds{Draws().Range(kSearchMinSeconds, kSearchMaxSeconds)};
  const int opponent = Draws().Range(0, kOpponents - 1);
  // Clears the picture of a previous search, which would otherwise show until the new one arrives
  // 1.5 seconds later.
  if (OtherAvatar) OtherAvatar->sprite = nullptr;
  StartCoroutine(ShowOpponentLater(opponent));
  const int badge = Draws().Range(0, kBadges - 1);
  if (OtherAvatarBadge) OtherAvatarBadge->SetSprite(record::Numbered(kBadgePictures, badge));
  record::Set(engine::Prefs(), record::kBadgeOther, badge);
  StartCoroutine(StakeAnimation());
  if (audiomanager) audiomanager->CoinSoundPlay();
  if (SearchAnim2) SearchAnim2->SetActive(false);
  co_await engine::WaitForSeconds{kFoundSeconds};
  HandOver(opponent);
}

engine::Routine PlayerFinder::ShowOpponentLater(int opponent) {
  co_await engine::WaitForSeconds{kOpponentPictureDelay};
  if (OtherAvatar) OtherAvatar->SetSprite(record::Numbered(kOpponentPictures, opponent));
}

engine::Routine PlayerFinder::StakeAnimation() {
  for (CoinAnimation* side : {MyCoinAnim, OtherCoinAnim}) {
    for (int burst = 0; burst < kBurstsPerSide; ++burst) {
      // The wait runs even for a missing side, so the timing stays the same: 2 sides of 8 bursts
      // at 0.05 seconds take about 0.8 seconds, well before the hand-over.
      co_await engine::WaitForSeconds{kBurstSeconds};
      if (side) side->AnimateCoin();
    }
  }
}

// The record and the session first: hiding the panel ends this component's routines.
void PlayerFinder::HandOver(int opponent) {
  engine::PreferenceStore& store = engine::Prefs();
  record::Set(store, record::kOnlinePlayerNum, opponent);
  record::Raise(store, record::kGamesPlayed);
  record::MatchSession& session = record::Session();
  session.playercount = 2;
  session.isbot = true;
  session.isOnlinneMode = true;
  if (launcher) launcher->ShowLoadingScreenFor(record::kGameOffline);
  if (thispanel) thispanel->SetActive(false);
}
