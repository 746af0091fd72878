// The phone's play-services games service, kept on this machine: a sign-in that holds for the
// process, achievements (progress and the day each was unlocked) and leaderboard scores kept in
// the store, the service's screens opened through hooks the scene sets, and the cloud copy of the
// record as a file in the data folder. Every result arrives through the caller's PendingCalls on
// a later frame, never inside the call that asked for it.
#pragma once

#include <chrono>
#include <cstdint>
#include <filesystem>
#include <functional>
#include <optional>
#include <string>
#include <string_view>

#include "engine/Engine.h"
#include "platform/PendingCalls.h"

namespace platform {

struct AchievementRecord {
  int progress = 0;          // whole percent, 0 to 100
  std::string unlockedDate;  // "YYYY-MM-DD" once unlocked, else empty
};

class PlayServices final : public engine::EngineService {
 public:
  using Clock = std::function<std::chrono::system_clock::time_point()>;
  // Cloud copies larger than this are not a record of ours and are not read.
  static constexpr std::uintmax_t kCloudCopyLimit = 256;

  // The service of the current engine, added to it on first use.
  static PlayServices& Get();

  bool IsAuthenticated() const { return authenticated_; }
  // Signs the local player in; with no network there is no service to reach, so that fails.
  // `done` hears the outcome on a later frame, once the state has changed.
  void Authenticate(PendingCalls& caller, std::function<void(bool)> done);

  // Keeps the best score of `board`; refused (false, on a later frame) while signed out.
  void ReportScore(std::string_view board, int64_t score, PendingCalls& caller,
                   std::function<void(bool)> done = {});
  // Raises the progress of `achievement` (never lowers it); 100 unlocks it on today's date.
  // Refused while signed out.
  void ReportProgress(std::string_view achievement, double percent, PendingCalls& caller,
                      std::function<void(bool)> done = {});
  AchievementRecord Achievement(std::string_view achievement) const;
  std::optional<int64_t> BestScore(std::string_view board) const;

  // The service's own screens; each hook runs on a later frame, and only while signed in.
  std::function<void()> showAchievements;
  std::function<void()> showLeaderboards;
  void ShowAchievementsUI(PendingCalls& caller);
  void ShowLeaderboardUI(PendingCalls& caller);

  // The cloud copy: read only from a regular file of at most kCloudCopyLimit bytes; written to
  // a temporary file and renamed over the old one, so a reader never sees half a copy.
  std::optional<std::string> ReadCloudCopy() const;
  bool WriteCloudCopy(std::string_view text) const;
  static std::filesystem::path CloudCopyPath();

  Clock clock = [] { return std::chrono::system_clock::now(); };

 private:
  static void Tell(PendingCalls& caller, std::function<void(bool)> done, bool outcome);
  std::string Today() const;

  bool authenticated_ = false;
};

}  // namespace platform
