// The match's door to the player record, closed for writing during a replay.
#include "record/MatchRecord.h"

#include "record/MatchSession.h"

namespace record {

bool Replaying() { return Session().replay.has_value(); }

int32_t MatchRead(const engine::PreferenceStore& store, const IntKey& key) {
  const std::optional<Replay>& replay = Session().replay;
  if (!replay) return Get(store, key);
  const auto saved = replay->values.find(key.name);
  return saved == replay->values.end() ? key.def : saved->second;
}

bool MatchWrite(engine::PreferenceStore& store, const IntKey& key, int32_t value) {
  if (Replaying()) return false;
  return Set(store, key, value);
}

}  // namespace record
