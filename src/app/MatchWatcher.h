// Watches the loaded match for its end, for headless runs: prints "winner: SEAT throws: N" once
// per match.
#pragma once

#include <memory>

class OfflineGameController;

namespace app {

class MatchWatcher {
 public:
  // Looks at the loaded scenes after a frame; true when a match has just ended.
  bool AfterFrame();

 private:
  // The match last reported, while its scene lives.
  const OfflineGameController* reported_ = nullptr;
  std::weak_ptr<const bool> reportedAlive_;
};

}  // namespace app
