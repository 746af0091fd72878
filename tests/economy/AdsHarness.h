// The real game booted headless in the menu with chosen advert settings, with the surviving
// AdsManager at hand and a recorder for rewarded outcomes.
#pragma once

#include <string>
#include <vector>

#include "economy/AdsManager.h"
#include "support/GameHarness.h"

namespace testsupport {

// What a rewarded request heard, in order: "reward", "failed", "skipped".
struct Outcomes {
  std::vector<std::string> heard;
  AdsManager::RewardCallback On(std::string what) {
    return [this, what] { heard.push_back(what); };
  }
};

class AdsHarness : public GameHarness {
 protected:
  // Seconds after launch by which both networks have started and every advert they fill has
  // loaded, the primary rewarded video (which waits 2 s) included.
  static constexpr double kAllLoaded = 2.5;

  // As GameHarness::Boot, in the menu, with `--ads` settings (and `--offline`).
  void BootWithAds(const std::string& ads, bool offline = false);
  AdsManager& Ads();
  void Ask(Outcomes& outcomes);
  // Lets the rewarded countdown run out and taps the close button.
  void WatchThrough();
  double GameTime();
  void SetTimeScale(double scale);
  engine::GameObject& NewObject(const std::string& name);
};

}  // namespace testsupport
