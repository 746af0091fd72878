// Building numbered keys and the ownership-mark rule of the player record.
#include "record/PrefKeys.h"

#include <fmt/format.h>

namespace record {

std::string Numbered(std::string_view prefix, int n) { return fmt::format("{}{}", prefix, n); }

NumberedIntKey IntKeyFamily::operator()(int n) const {
  return {Numbered(prefix, n).append(suffix), def};
}

NumberedStringKey StringKeyFamily::operator()(int n) const {
  return {Numbered(prefix, n).append(suffix), def};
}

bool IsOwned(const engine::PreferenceStore& store, std::string_view ownershipKey) {
  return store.HasKey(ownershipKey) && store.GetString(ownershipKey) == ownershipKey;
}

bool MarkOwned(engine::PreferenceStore& store, std::string_view ownershipKey) {
  return store.SetString(ownershipKey, ownershipKey);
}

}  // namespace record
