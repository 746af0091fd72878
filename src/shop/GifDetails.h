// The unlock tile of one chat sticker: rewarded videos, watched while online, unlock it for good.
#pragma once

#include "engine/Component.h"
#include "engine/Signal.h"

class GifDetails : public engine::Component {
 public:
  // Children by position.
  static constexpr size_t kProgressChild = 2;  // its first child is the progress label
  static constexpr size_t kLockChild = 3;

  int GifNum = 0;
  int Price = 1;  // videos needed
  int CurrentWatchedVideos = 0;
  // Fires once, as the last needed video unlocks the sticker; the sticker achievement is reported
  // from here.
  engine::Signal<> onUnlocked;

  void WatchVideoNow();
  void succss();
  void Failure();
  void Refresh();

 protected:
  void Start() override { Refresh(); }
};
