/*
 * Counts the rewarded videos of one sticker in the preferences and unlocks it when the count
 * reaches Price. WatchVideoNow starts the ad, whose callbacks lead to succss or Failure. succss
 * stores the new count, then the unlock mark if it is due, and Refresh redraws the tile from what
 * is stored.
 */
#include "shop/GifDetails.h"

#include <string>

#include "economy/AdsManager.h"
#include "effects/DeviceVibration.h"
#include "engine/Engine.h"
#include "engine/Label.h"
#include "menu/Connectivity.h"
#include "platform/Toast.h"
#include "record/PrefKeys.h"
#include "shop/ChildParts.h"
#include "shop/ShopCatalog.h"

namespace {
bool Unlocked(int gif) { return record::Get(engine::Prefs(), record::kGifNumNUnlocked(gif)) == 1; }
}  // namespace

void GifDetails::Refresh() {
  const int watched = record::Get(engine::Prefs(), record::kGifNumNWatchVideo(GifNum));
  engine::GameObject* holder = gameObject().Child(kProgressChild);
  if (auto* progress = shop::ChildPart<engine::Label>(holder, 0))
    progress->text = shop::ProgressText(watched, Price);
  if (!Unlocked(GifNum)) return;
  if (holder) holder->SetActive(false);
  if (engine::GameObject* lock = gameObject().Child(kLockChild)) lock->SetActive(false);
}

void GifDetails::WatchVideoNow() {
  if (!menu::IsConnected()) {
    platform::Toast::Show("Internet Not Connected!");
    effects::RefusalVibration();
    return;
  }
  AdsManager* ads = AdsManager::Instance();
  // The connection is tested before this, so an offline tap gets its toast even on an unlocked
  // sticker.
  if (Unlocked(GifNum) || !ads) return;
  ads->ShowRewarded([this] { succss(); }, [this] { Failure(); }, [this] { Failure(); },
                    gameObject());
}

void GifDetails::succss() {
  engine::PreferenceStore& store = engine::Prefs();
  const record::NumberedIntKey watchKey = record::kGifNumNWatchVideo(GifNum);
  CurrentWatchedVideos = record::Get(store, watchKey) + 1;
  record::Set(store, watchKey, CurrentWatchedVideos);
  // With Price 3 and two videos stored, the next one makes 3 and unlocks. The second test keeps
  // further videos from firing onUnlocked again.
  if (CurrentWatchedVideos >= Price && !Unlocked(GifNum)) {
    record::Set(store, record::kGifNumNUnlocked(GifNum), 1);
    onUnlocked.Invoke();
  }
  effects::TapVibration();
  Refresh();
}

void GifDetails::Failure() { effects::RefusalVibration(); }
