// The settings of the two advert networks: the identifiers each outside service would be known
// by, and what each house network fills, so a run (or a test) can choose every outcome.
#pragma once

#include <string>
#include <string_view>

namespace platform {

struct AdNetworkConfig {
  std::string name;  // in log lines
  std::string appId;
  std::string bannerUnitId;
  std::string interstitialUnitId;
  std::string rewardedUnitId;
  bool bannerFill = true;
  bool interstitialFill = true;
  bool rewardedFill = true;
  // A rewarded video that loaded fails when shown instead of playing.
  bool rewardedFails = false;
};

struct AdConfig {
  AdNetworkConfig primary{"primary", "pv-house-app-7781", "pv-house-banner-1101",
                          "pv-house-interstitial-1102", "pv-house-rewarded-1103"};
  AdNetworkConfig secondary{"secondary", "pv-spare-game-4410", "pv-spare-banner", "pv-spare-video",
                            "pv-spare-rewardedVideo"};
  double rewardedSeconds = 5;  // the countdown of a rewarded video, both networks
};

// Applies "primary.rewarded=nofill,rewarded.seconds=2,..." to the configuration; returns an error
// naming the first bad setting, or an empty string. Nothing is changed when any setting is bad.
//   primary.banner, primary.interstitial, secondary.banner, secondary.interstitial: fill | nofill
//   primary.rewarded, secondary.rewarded: fill | nofill | fail (loads, then fails to play)
//   rewarded.seconds: a number of seconds above 0
std::string ApplyAdSettings(AdConfig& config, std::string_view settings);

}  // namespace platform
