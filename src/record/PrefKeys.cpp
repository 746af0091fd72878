// Building numbered keys and the ownership-mark rule of the player record.
#include "record/PrefKeys.h"

#include <fmt/format.h>

#include "engine/Utf8.h"

namespace record {

std::string Numbered(std::string_view prefix, int n) { return fmt::format("{}{}", prefix, n); }

std::string CutToCodePoints(std::string text, size_t limit) {
  if (limit == 0) return text;
  size_t end = 0;
  // Next moves end past one code point, so the cut never falls inside a multi-byte character. A
  // text shorter than the limit ends the loop early and stays whole.
  for (size_t kept = 0; kept < limit && end < text.size(); ++kept) engine::utf8::Next(text, end);
  text.resize(end);
  return text;
}

NumberedIntKey IntKeyFamily::operator()(int n) const {
  return {Numbered(prefix, n).append(suffix), def};
}

NumberedStringKey StringKeyFamily::operator()(int n) const {
  return {Numbered(prefix, n).append(suffix), def};
}

bool IsOwned(const engine::PreferenceStore& store, std::string_view ownershipKey) {
  // Compares the stored text with the key itself, which is the value MarkOwned writes.
  return store.HasKey(ownershipKey) && store.GetString(ownershipKey) == ownershipKey;
}

bool MarkOwned(engine::PreferenceStore& store, std::string_view ownershipKey) {
  return store.SetString(ownershipKey, ownershipKey);
}

}  // namespace record
