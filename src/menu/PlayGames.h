// The menu's side of the play-services games service: the sign-in, the progress upload (the
// lifetime coin total as the leaderboard score and every achievement whose threshold the record
// meets), the event achievements, the two screens, and the cloud copy's load and save. Nothing
// is reported while signed out, and nothing is queued for later.
#pragma once

#include <string_view>

#include "engine/Component.h"
#include "platform/PendingCalls.h"

class Launcher;

class PlayGames : public engine::Component {
 public:
  static constexpr double kSignInDelay = 2;
  static constexpr double kUploadDelay = 3;

  // Refreshes the balances after a cloud copy replaced them.
  Launcher* launcher = nullptr;

  // Registered at construction: the hub schedules the sign-in before this component wakes.
  PlayGames();

  void SignInPlayGames();
  void UploadProgress();
  void ShowAchievement();
  void ShowLeaderBoard();
  void UseCloudDataOrNot();
  void SaveData();
  // An achievement unlocked by an event (a spin, an avatar, a sticker), only while signed in.
  void ReportEvent(std::string_view achievement);

 private:
  void ScheduleUpload(bool signedIn);
  // Opens a screen when signed in; else starts a sign-in and leaves the next press to open it.
  void ShowScreen(void (*open)(platform::PendingCalls&));

  platform::PendingCalls pending_;
};
