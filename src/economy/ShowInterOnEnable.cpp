// Passes the closing of its object to the interstitial throttle.
#include "economy/ShowInterOnEnable.h"

#include "economy/AdsManager.h"

void ShowInterOnEnable::OnDisable() {
  // Still set active: torn down with its scene or destroyed, not closed by the player.
  if (gameObject().activeSelf()) return;
  if (AdsManager* ads = AdsManager::Instance()) ads->ShowInterstitialButton();
}
