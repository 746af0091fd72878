// The reads and writes a match makes in the player record. A live match goes to the store; a
// replay of a saved match reads the values saved with it and writes nothing, so watching a
// replay leaves the record exactly as it was.
#pragma once

#include <cstdint>

#include "record/PrefKeys.h"

namespace record {

// The session carries a saved match: the match scene replays it.
bool Replaying();
// The store's value of `key`; in a replay the value saved with the match (the key's default when
// the match saved none).
int32_t MatchRead(const engine::PreferenceStore& store, const IntKey& key);
// Writes through in a live match; a replay writes nothing and returns false.
bool MatchWrite(engine::PreferenceStore& store, const IntKey& key, int32_t value);

}  // namespace record
