// Passes the buttons' advert requests to the surviving AdsManager and pays the free coins.
#include "economy/AdsControl.h"

#include "economy/AdsManager.h"
#include "effects/DeviceVibration.h"
#include "engine/Application.h"
#include "engine/PreferenceStore.h"
#include "platform/Toast.h"
#include "record/PrefKeys.h"

namespace {

// Every operation here is a no-op before the session object exists (a scene built on its own).
template <typename Operation>
void WithAds(Operation operation) {
  if (AdsManager* ads = AdsManager::Instance()) operation(*ads);
}

}  // namespace

void AdsControl::ShowBannertop() {
  WithAds([](AdsManager& ads) { ads.ShowBannerTop(); });
}

void AdsControl::HideBannerTop() {
  WithAds([](AdsManager& ads) { ads.HideBannerTop(); });
}

void AdsControl::HideAdaptiveTop() {
  WithAds([](AdsManager& ads) { ads.HideAdaptiveBannerTop(); });
}

void AdsControl::HideAdaptiveBottom() {
  WithAds([](AdsManager& ads) { ads.HideAdaptiveBannerBottom(); });
}

void AdsControl::ShowInterstitialSplash() {
  WithAds([](AdsManager& ads) { ads.ShowInterstitialSplash(); });
}

void AdsControl::ShowInterstitialButton() {
  WithAds([](AdsManager& ads) { ads.ShowInterstitialButton(); });
}

void AdsControl::ShowInterstitialGamePlayi() {
  WithAds([](AdsManager& ads) { ads.ShowInterstitialCompleteFail(); });
}

void AdsControl::ShowRewarded() {
  if (engine::App().internetReachability() == engine::NetworkReachability::NotReachable) {
    platform::Toast::ShowNative("Internet Not Connected! Reward is waiting for you :(");
    return;
  }
  WithAds([this](AdsManager& ads) {
    ads.ShowRewarded([this] { PayFreeCoins(); }, nullptr, nullptr, gameObject());
  });
}

void AdsControl::Vibratepopup() { effects::TapVibration(); }

void AdsControl::PayFreeCoins() {
  PlayerWallet().Pay({.coins = kFreeCoins, .totalCoins = kFreeCoins});
  Vibratepopup();
  if (launcher) launcher->RefreshCoins();
  if (audiomanger) audiomanger->CoinSoundPlay();
  platform::Toast::ShowNative("250 Coins Added");
}

record::Wallet& AdsControl::PlayerWallet() {
  // One wallet for the component's life, so a damaged balance is reported once.
  if (!wallet_) wallet_.emplace(engine::Prefs());
  return *wallet_;
}
