// The one door for raising stored counters (games played, watch counts, rank, ...): the raise
// saturates at the int32 top instead of wrapping, as the wallet's credits do. Values that are set
// outright ("AppliedAvatar" -1, "NotificationNumber") keep using record::Set.
#pragma once

#include <cstdint>

#include "record/PrefKeys.h"

namespace record {

// The stored value plus amount, held at INT32_MAX; a negative amount is refused. False when
// refused or when the store could not write it.
bool RaiseCounter(engine::PreferenceStore& store, std::string_view name, int32_t def,
                  int64_t amount = 1);

template <WritableIntKey Key>
bool Raise(engine::PreferenceStore& store, const Key& key, int64_t amount = 1) {
  return RaiseCounter(store, key.name, key.def, amount);
}

}  // namespace record
