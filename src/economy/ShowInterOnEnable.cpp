// Passes the closing of its object to the interstitial throttle.
#include "economy/ShowInterOnEnable.h"

#include "economy/AdsManager.h"

void ShowInterOnEnable::OnDisable() {
  if (AdsManager* ads = AdsManager::Instance()) ads->ShowInterstitialButton();
}
