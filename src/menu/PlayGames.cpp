// Sign-in, progress upload, the service's screens and the cloud copy, for the menu hub.
#include "menu/PlayGames.h"

#include <spdlog/spdlog.h>

#include "menu/CloudRecord.h"
#include "menu/Connectivity.h"
#include "menu/Launcher.h"
#include "menu/PlayAchievements.h"
#include "platform/PlayServices.h"
#include "platform/Toast.h"
#include "record/PrefKeys.h"

namespace {}  // namespace

// Invoke refers to the methods by these strings, so a changed name must change here and in its
// Invoke calls alike.
PlayGames::PlayGames() {
  RegisterInvokable("SignInPlayGames", &PlayGames::SignInPlayGames);
  RegisterInvokable("UploadProgress", &PlayGames::UploadProgress);
}

// Both paths end in ScheduleUpload: at once when already signed in, else from the sign-in
// callback, where a failed sign-in schedules nothing.
void PlayGames::SignInPlayGames() {
  platform::PlayServices& services = platform::PlayServices::Get();
  if (services.IsAuthenticated()) return ScheduleUpload(true);
  services.Authenticate(pending_, [this](bool signedIn) { ScheduleUpload(signedIn); });
}

void PlayGames::ScheduleUpload(bool signedIn) {
  if (signedIn) Invoke("UploadProgress", kUploadDelay);
}

void PlayGames::UploadProgress() {
  platform::PlayServices& services = platform::PlayServices::Get();
  // Checked again because the session may end during the delay between scheduling and this call.
  if (!services.IsAuthenticated()) return;
  const engine::PreferenceStore& store = engine::Prefs();
  services.ReportScore(menu::PlayAchievements::kLeaderboard,
                       record::Get(store, record::kTotalCoins), pending_);
  // No earlier upload is remembered here, so each threshold that holds is reported again on every
  // upload.
  for (const menu::PlayAchievement& achievement : menu::PlayAchievements::Thresholds())
    if (achievement.Holds(store)) services.ReportProgress(achievement.id, 100, pending_);
}

void PlayGames::ReportEvent(std::string_view achievement) {
  platform::PlayServices& services = platform::PlayServices::Get();
  if (services.IsAuthenticated()) services.ReportProgress(achievement, 100, pending_);
}

void PlayGames::ShowScreen(void (*open)(platform::PendingCalls&)) {
  if (!menu::IsConnected()) {
    platform::Toast::Show("Interne Not connected :(");
    return;
  }
  platform::PlayServices& services = platform::PlayServices::Get();
  if (services.IsAuthenticated()) return open(pending_);
  // The empty callback means that a sign-in started here neither opens the screen nor schedules an
  // upload.
  services.Authenticate(pending_, {});
}

void PlayGames::ShowAchievement() {
  ShowScreen([](platform::PendingCalls& caller) {
    platform::PlayServices::Get().ShowAchievementsUI(caller);
  });
}

void PlayGames::ShowLeaderBoard() {
  ShowScreen([](platform::PendingCalls& caller) {
    platform::PlayServices::Get().ShowLeaderboardUI(caller);
  });
}

// The copy with more games played wins. The cloud copy replaces the local record only when its
// count is strictly higher: with 12 games here, 13 in the cloud is loaded, while 12 or fewer, like
// a copy that does not parse, leads to SaveData, which writes the local record to the cloud.
void PlayGames::UseCloudDataOrNot() {
  engine::PreferenceStore& store = engine::Prefs();
  const std::optional<std::string> copy = platform::PlayServices::Get().ReadCloudCopy();
  if (copy) {
    record::Set(store, record::kFromServer, *copy);
  } else {
    // Drops the text of an earlier load, which would otherwise be parsed below as if it had just
    // arrived.
    record::Delete(store, record::kFromServer);
  }
  const std::string fromServer = record::Get(store, record::kFromServer);
  const std::optional<menu::CloudRecord> cloud = menu::CloudRecord::Parse(fromServer);
  if (!cloud) {
    spdlog::info("No usable cloud copy (\"{}\"); the local record is saved instead",
                 fromServer.substr(0, 40));
    return SaveData();
  }
  if (cloud->gamesPlayed() <= record::Get(store, record::kGamesPlayed)) return SaveData();
  if (!cloud->WriteTo(store)) {
    spdlog::error("The cloud copy could not be written into the record");
    return;
  }
  // Reached only after WriteTo succeeded, so the launcher refreshes from the replaced record.
  if (launcher) launcher->UpdateCoins();
  platform::Toast::Show("Not Lateset", platform::Toast::kShortSeconds,
                        platform::Toast::kMiddleCentre);
}

void PlayGames::SaveData() {
  const std::string composed = menu::CloudRecord::FromStore(engine::Prefs()).Compose();
  if (!platform::PlayServices::Get().WriteCloudCopy(composed)) {
    platform::Toast::Show("Cloud save failed", platform::Toast::kShortSeconds,
                          platform::Toast::kMiddleCentre);
    return;
  }
  // Stored only after the cloud write succeeded, so a failed save leaves kFromServer as it was.
  record::Set(engine::Prefs(), record::kFromServer, composed);
  platform::Toast::Show("Latest", platform::Toast::kShortSeconds, platform::Toast::kMiddleCentre);
}
