// Watches the loaded match for its end, for headless runs: prints "winner: SEAT throws: N" once
// per match.
#pragma once

#include <cstdint>

class OfflineGameController;

namespace app {

class MatchWatcher {
 public:
  // Looks at the loaded scene after a frame; true when a match has just ended.
  bool AfterFrame();

 private:
  uint64_t seenLoads_ = 0;
  // The loaded scene's match controller, if it has one; valid until the next scene change.
  const OfflineGameController* controller_ = nullptr;
  bool reported_ = false;
};

}  // namespace app
