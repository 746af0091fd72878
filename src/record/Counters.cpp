// Saturating raises of stored counters.
#include "record/Counters.h"

#include <algorithm>
#include <limits>

namespace record {

bool RaiseCounter(engine::PreferenceStore& store, std::string_view name, int32_t def,
                  int64_t amount) {
  if (amount < 0) return false;
  constexpr int64_t kTop = std::numeric_limits<int32_t>::max();
  // Clamping the amount first keeps the sum far inside 64 bits.
  const int64_t raised = store.GetInt(name, def) + std::min(amount, kTop);
  return store.SetInt(name, static_cast<int32_t>(std::min(raised, kTop)));
}

}  // namespace record
