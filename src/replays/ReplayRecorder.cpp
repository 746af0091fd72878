// Keeping the finished match.
#include "replays/ReplayRecorder.h"

#include <chrono>

#include "engine/Engine.h"
#include "match/OfflineGameController.h"
#include "platform/Toast.h"
#include "record/MatchRecord.h"
#include "record/PrefKeys.h"
#include "replays/ReplayFile.h"

namespace replays {

namespace {

// Whole seconds, the unit WhenText turns into a local date.
int64_t Now() {
  return std::chrono::duration_cast<std::chrono::seconds>(
             std::chrono::system_clock::now().time_since_epoch())
      .count();
}

}  // namespace

void ReplayRecorder::Start() {
  // A replay plays through the match controller too, so listening there would store the watched
  // match a second time.
  if (!controller || record::Replaying()) return;
  controller->onMatchEnd.AddListener([this](int winner) { Keep(winner); });
}

// Combines the controller's tape with the player's name as the preferences hold it at this moment,
// so a later change of name leaves kept matches as they were.
SavedMatch ReplayRecorder::Finished(const OfflineGameController& controller, int winner) {
  const engine::PreferenceStore& store = engine::Prefs();
  SavedMatch match{.finishedAt = Now(),
                   .player = record::Get(store, record::kPlayerName),
                   .winner = winner,
                   .values = {},
                   .tape = controller.Tape()};
  // Only online matches carry the opponent's values; for the other modes the map stays empty and
  // no "value" lines are written.
  if (match.tape.mode == rules::MatchMode::kOnline)
    for (const record::IntKey* key : kOpponentKeys)
      match.values.emplace(std::string(key->name), record::Get(store, *key));
  return match;
}

void ReplayRecorder::Keep(int winner) {
  const ReplayFile::Appended appended =
      ReplayFile::Default().Append(WriteSavedMatch(Finished(*controller, winner)));
  // A failed write is told first: when the old file was damaged as well, only this message
  // appears.
  if (!appended.written) {
    platform::Toast::Show("This match could not be kept for replays", 3);
  } else if (appended.damaged) {
    platform::Toast::Show("The old replays could not be read and were set aside", 3);
  }
}

}  // namespace replays
