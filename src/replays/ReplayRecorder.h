// Keeps every finished match, of every kind, for replays: when the match controller reports the
// win, the match's tape with its header goes to the front of the replays file. A replay is not
// kept again.
#pragma once

#include "engine/Component.h"
#include "replays/SavedMatch.h"

class OfflineGameController;

namespace replays {

class ReplayRecorder : public engine::Component {
 public:
  OfflineGameController* controller = nullptr;  // set in the scene

  // The match that `controller` has just seen won by `winner`, as the replays file keeps it.
  static SavedMatch Finished(const OfflineGameController& controller, int winner);

 protected:
  void Start() override;

 private:
  void Keep(int winner);
};

}  // namespace replays
