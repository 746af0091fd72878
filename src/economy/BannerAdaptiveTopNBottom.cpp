// Asks the surviving AdsManager for the two adaptive banners, and hides them again.
#include "economy/BannerAdaptiveTopNBottom.h"

#include "economy/AdsManager.h"

void BannerAdaptiveTopNBottom::OnEnable() {
  AdsManager* ads = AdsManager::Instance();
  if (!ads) return;
  ads->ShowAdaptiveBannerTop(TopSize);
  ads->ShowAdaptiveBannerBottom(BottomSize);
}

void BannerAdaptiveTopNBottom::OnDisable() {
  AdsManager* ads = AdsManager::Instance();
  if (!ads) return;
  ads->HideAdaptiveBannerTop();
  ads->HideAdaptiveBannerBottom();
}
