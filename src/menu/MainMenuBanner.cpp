/*
 * Reads the win count from the preferences when the header is enabled and turns it into two cyclic
 * displays, the rank bar and the chest fill. OnEnable must store `gameswon` before the two sliders
 * run, because both take their remainder from it, while the chest text and rankup read the record
 * afresh. Start looks up the daily rewards first and then runs the prompts, of which at most one
 * is chosen before the advert.
 */
#include "menu/MainMenuBanner.h"

#include <algorithm>
#include <string>

#include "economy/AdsManager.h"
#include "engine/Engine.h"
#include "menu/WelcomeScreen.h"
#include "platform/Toast.h"
#include "record/Counters.h"
#include "record/PrefKeys.h"

namespace {

// Indexed by wins modulo 3: 12 wins show 0.33, 13 show 0.66 and 14 show 0, which rankup overrides
// with a full bar the first time.
constexpr float kRankBarSteps[MainMenuBanner::kWinsPerRank] = {0.33f, 0.66f, 0};

// A damaged negative count reads as none, so the bar's step is always one of its three.
int GamesWon() { return std::max(0, record::Get(engine::Prefs(), record::kGamesWon)); }

}  // namespace

void MainMenuBanner::Awake() { RegisterInvokable("confettioff", &MainMenuBanner::confettioff); }

void MainMenuBanner::OnEnable() {
  UpdateName();
  gameswon = GamesWon();
  ShowChestCount();
  rankSlider();
  rewardSlider();
}

void MainMenuBanner::Start() {
  dailyRewards = engine::Engine::Get().scenes.FindObjectOfType<platform::DailyRewards>(true);
  RunStartUpPrompts();
}

void MainMenuBanner::RunStartUpPrompts() {
  engine::PreferenceStore& store = engine::Prefs();
  // Read before the counter is raised at the end, so the review branch is open at the values 0, 4,
  // 8 and so on.
  const int starts = record::Get(store, record::kReviewindex);
  if (record::Get(store, record::kWelcomeScreenShowed) == 0) {
    if (welcome) welcome->ShowWelcomeScreen();
  } else if (dailyRewards && dailyRewards->AvailableCount() > 0) {
    dailyRewards->Open();
  } else if (starts % kReviewEvery == 0 && record::Get(store, record::kReviewdone) != 1) {
    if (_inAppReviewManager) _inAppReviewManager->RequestReview();
  }
  if (AdsManager* ads = AdsManager::Instance()) ads->ShowInterstitialSplash();
  record::Raise(store, record::kReviewindex);
}

void MainMenuBanner::rankSlider() {
  const int step = gameswon % kWinsPerRank;
  SetRankBar(kRankBarSteps[step]);
  if (step == kWinsPerRank - 1) rankup();
}

void MainMenuBanner::rewardSlider() {
  temp = gameswon % kWinsPerChest;
  if (rewardChestSlider)
    rewardChestSlider->fillAmount = static_cast<float>(temp) / static_cast<float>(kWinsPerChest);
}

void MainMenuBanner::rankup() {
  engine::PreferenceStore& store = engine::Prefs();
  // The flag is kept per win count, so 14 wins celebrate once however often the menu is enabled,
  // and 17 wins celebrate again.
  const auto celebrated = record::kGamesWonN(GamesWon());
  if (record::Get(store, celebrated) == 1) return;
  SetRankBar(1);
  platform::Toast::Show("Rank Up !!!", kToastSeconds, platform::Toast::kMiddleCentre);
  if (confetti) confetti->SetActive(true);
  record::Set(store, celebrated, 1);
  Invoke("confettioff", kConfettiSeconds);
}

void MainMenuBanner::confettioff() {
  if (confetti) confetti->SetActive(false);
  SetRankBar(kRankBarSteps[0]);
}

void MainMenuBanner::Chestclicked() { ShowChestCount(); }

void MainMenuBanner::UpdateName() {
  if (Name) Name->text = record::Get(engine::Prefs(), record::kPlayerName);
}

void MainMenuBanner::SetRankBar(float value) {
  if (Rankslider) Rankslider->fillAmount = value;
}

void MainMenuBanner::ShowChestCount() {
  if (rewardChesttext)
    rewardChesttext->text =
        std::to_string(GamesWon() % kWinsPerChest) + "/" + std::to_string(kWinsPerChest);
}
