// The local play-services games service: sign-in, achievements, scores and the cloud copy.
#include "platform/PlayServices.h"

#include <fmt/format.h>
#include <spdlog/spdlog.h>

#include <algorithm>
#include <charconv>
#include <cmath>
#include <ctime>
#include <fstream>
#include <sstream>
#include <system_error>

#include "engine/Application.h"
#include "engine/PreferenceStore.h"
#include "platform/CallbackQueue.h"

namespace platform {

namespace {

// Signs the player in, keeps achievement progress and best scores in the preference store, and
// reads and writes the cloud copy as a file. Reports and screens need the sign-in, so Authenticate
// must have taken effect first; the plain reads do not check it. Reports write to the store at
// once, and only their answer waits, going through Tell to the caller's PendingCalls.
constexpr std::string_view kCloudCopyFile = "cloud-record.txt";

std::string ProgressKey(std::string_view achievement) {
  return fmt::format("PlayAchievement.{}", achievement);
}

std::string UnlockedKey(std::string_view achievement) {
  return fmt::format("PlayAchievement.{}.Unlocked", achievement);
}

std::string ScoreKey(std::string_view board) { return fmt::format("PlayScore.{}", board); }

// The whole text must be one number: empty text, "12x" and an overflowing value all give nullopt,
// so a missing score is not mistaken for 0.
std::optional<int64_t> ReadWhole(std::string_view text) {
  int64_t value = 0;
  const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), value);
  if (error != std::errc{} || end != text.data() + text.size()) return std::nullopt;
  return value;
}

// The sign-in is checked now, not when the screen opens. The hook is copied into the post, so
// changing it later does not affect this call.
void Open(PendingCalls& caller, const std::function<void()>& screen, bool authenticated) {
  if (!authenticated || !screen) return;
  caller.Post(screen);
}

}  // namespace

PlayServices& PlayServices::Get() {
  engine::Engine& engine = engine::Engine::Get();
  if (auto* existing = engine.FindService<PlayServices>()) return *existing;
  return engine.AddService(std::make_unique<PlayServices>());
}

void PlayServices::Tell(PendingCalls& caller, std::function<void(bool)> done, bool outcome) {
  if (done) caller.Post([done = std::move(done), outcome] { done(outcome); });
}

void PlayServices::Authenticate(PendingCalls& caller, std::function<void(bool)> done) {
  const bool online =
      engine::App().internetReachability() != engine::NetworkReachability::NotReachable;
  if (!online) spdlog::info("Play services: no network, so no sign-in");
  // The state changes with the answer, on the later frame, whether or not the caller still waits.
  CallbackQueue::Get().Post([this, online] { authenticated_ = authenticated_ || online; });
  // Posted after the state change, so that done can find it made. Offline, a player already signed
  // in hears false yet stays signed in, since the flag is only OR-ed.
  Tell(caller, std::move(done), online);
}

void PlayServices::ReportScore(std::string_view board, int64_t score, PendingCalls& caller,
                               std::function<void(bool)> done) {
  if (!authenticated_) return Tell(caller, std::move(done), false);
  engine::PreferenceStore& store = engine::Prefs();
  const std::optional<int64_t> best = BestScore(board);
  // An equal or lower score counts as kept without a write: with a best of 500, reporting 400
  // answers true. Otherwise the answer is whether the store took the new one.
  const bool kept =
      (best && *best >= score) || store.SetString(ScoreKey(board), std::to_string(score));
  Tell(caller, std::move(done), kept);
}

void PlayServices::ReportProgress(std::string_view achievement, double percent,
                                  PendingCalls& caller, std::function<void(bool)> done) {
  // NaN would pass through the clamp, and casting it to int is undefined, so it is refused here.
  if (!authenticated_ || !std::isfinite(percent)) return Tell(caller, std::move(done), false);
  engine::PreferenceStore& store = engine::Prefs();
  // Cuts the fraction off: 99.9 becomes 99 and does not unlock.
  const int reached = static_cast<int>(std::clamp(percent, 0.0, 100.0));
  const AchievementRecord known = Achievement(achievement);
  bool kept = true;
  // Strictly greater, so reporting 100 again leaves the first unlock date alone.
  if (reached > known.progress) {
    kept = store.Transaction([&] {
      store.SetInt(ProgressKey(achievement), reached);
      if (reached == 100) store.SetString(UnlockedKey(achievement), Today());
    });
  }
  Tell(caller, std::move(done), kept);
}

AchievementRecord PlayServices::Achievement(std::string_view achievement) const {
  const engine::PreferenceStore& store = engine::Prefs();
  // A stored value out of range is pulled in: 250 reads as 100.
  return {std::clamp(store.GetInt(ProgressKey(achievement), 0), 0, 100),
          store.GetString(UnlockedKey(achievement), "")};
}

std::optional<int64_t> PlayServices::BestScore(std::string_view board) const {
  return ReadWhole(engine::Prefs().GetString(ScoreKey(board), ""));
}

void PlayServices::ShowAchievementsUI(PendingCalls& caller) {
  Open(caller, showAchievements, authenticated_);
}

void PlayServices::ShowLeaderboardUI(PendingCalls& caller) {
  Open(caller, showLeaderboards, authenticated_);
}

std::filesystem::path PlayServices::CloudCopyPath() {
  return engine::App().persistentDataPath() / kCloudCopyFile;
}

std::optional<std::string> PlayServices::ReadCloudCopy() const {
  const std::filesystem::path path = CloudCopyPath();
  std::error_code error;
  if (!std::filesystem::is_regular_file(path, error)) return std::nullopt;
  const std::uintmax_t size = std::filesystem::file_size(path, error);
  // Checked before reading, so a huge file is never loaded. On error size holds the type's largest
  // value, hence the 0 in the log.
  if (error || size > kCloudCopyLimit) {
    spdlog::warn("The cloud copy {} is not a record ({} bytes); it is ignored", path.string(),
                 error ? 0 : size);
    return std::nullopt;
  }
  std::ifstream file(path, std::ios::binary);
  std::ostringstream text;
  text << file.rdbuf();
  // Catches a file that did not open. An empty file passes and gives an empty string.
  if (!file) return std::nullopt;
  return text.str();
}

bool PlayServices::WriteCloudCopy(std::string_view text) const {
  const std::filesystem::path path = CloudCopyPath();
  std::filesystem::path temporary = path;
  // Beside the target, so the rename stays within one file system.
  temporary += ".tmp";
  {
    std::ofstream file(temporary, std::ios::binary | std::ios::trunc);
    file << text;
    // Brings buffered write errors, such as a full disk, out before the check; the scope then
    // closes the file ahead of the rename.
    file.flush();
    if (!file) {
      spdlog::error("The cloud copy could not be written to {}", temporary.string());
      return false;
    }
  }
  std::error_code error;
  std::filesystem::rename(temporary, path, error);
  if (error)
    spdlog::error("The cloud copy could not replace {}: {}", path.string(), error.message());
  return !error;
}

std::string PlayServices::Today() const {
  const std::time_t now = std::chrono::system_clock::to_time_t(clock());
  std::tm local{};
  // The unlock day follows the player's local calendar. Months count from 0 and years from 1900,
  // hence the additions below.
  localtime_r(&now, &local);
  return fmt::format("{:04}-{:02}-{:02}", local.tm_year + 1900, local.tm_mon + 1, local.tm_mday);
}

}  // namespace platform
