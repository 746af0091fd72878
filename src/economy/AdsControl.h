// The advert operations the menu's buttons are bound to, and the free-coins video: a rewarded
// video that pays kFreeCoins when watched through.
#pragma once

#include <optional>

#include "economy/CoinDisplay.h"
#include "effects/AudioManager.h"
#include "engine/Component.h"
#include "record/Wallet.h"

class AdsControl : public engine::Component {
 public:
  static constexpr int kFreeCoins = 250;

  // Both optional. `launcher` is the menu hub's coin counter, refreshed after the payout;
  // `audiomanger` plays the coin sound. Both must live in this object's scene, as the payout is
  // dropped when this object goes.
  CoinDisplay* launcher = nullptr;
  AudioManager* audiomanger = nullptr;

  void ShowBannertop();
  void HideBannerTop();
  void HideAdaptiveTop();
  void HideAdaptiveBottom();
  // The bottom banner belongs to the screens that show it (BannerAdaptiveTopNBottom).
  void ShowAdaptiveBottom() {}
  void ShowInterstitialSplash();
  void ShowInterstitialButton();
  void ShowInterstitialGamePlayi();
  void ShowRewarded();
  // A tap vibration, when the player's vibration setting is on.
  void Vibratepopup();

 private:
  void PayFreeCoins();
  record::Wallet& PlayerWallet();

  std::optional<record::Wallet> wallet_;
};
