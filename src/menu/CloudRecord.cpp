// Reading and writing the seven-figure cloud copy of the record.
#include "menu/CloudRecord.h"

#include <fmt/format.h>

#include <algorithm>
#include <charconv>

#include "record/PrefKeys.h"
#include "record/Wallet.h"

namespace menu {

namespace {

// Balances go through the wallet; the counters are plain keys.
enum Field { kTotalCoins, kCoins, kGamesPlayed, kGamesWon, kRank, kGems, kSpins };

// This order is the order of the text format and must match Field and the index in gamesPlayed().
// Moving an entry would make existing copies load figures into the wrong keys.
constexpr std::array<std::string_view, CloudRecord::kFieldCount> kKeys = {
    record::kTotalCoins.name,  record::kCoins.name, record::kGamesPlayed.name,
    record::kGamesWon.name,    record::kRank.name,  record::kGems.name,
    record::kSpinnerTurns.name};

// The digit test comes first because from_chars alone would accept a minus sign. from_chars then
// reports overflow, so 2147483647 passes and 2147483648 is refused.
std::optional<int32_t> ReadField(std::string_view field) {
  const bool digitsOnly = !field.empty() && std::all_of(field.begin(), field.end(), [](char c) {
    return c >= '0' && c <= '9';
  });
  if (!digitsOnly) return std::nullopt;
  int32_t value = 0;
  const auto [end, error] = std::from_chars(field.data(), field.data() + field.size(), value);
  if (error != std::errc{} || end != field.data() + field.size()) return std::nullopt;
  return value;
}

}  // namespace

// Cuts one field per round at the next comma; with no comma left, substr takes the rest as the
// last field. A trailing comma leaves an empty field, which ReadField refuses.
std::optional<CloudRecord> CloudRecord::Parse(std::string_view text) {
  CloudRecord record;
  size_t index = 0;
  while (true) {
    const size_t comma = text.find(',');
    const std::optional<int32_t> value = ReadField(text.substr(0, comma));
    // The index test precedes the write, so an eighth field is refused before it could run past
    // the array.
    if (!value || index == kFieldCount) return std::nullopt;
    record.fields_[index++] = *value;
    if (comma == std::string_view::npos) break;
    text.remove_prefix(comma + 1);
  }
  if (index != kFieldCount) return std::nullopt;
  return record;
}

CloudRecord CloudRecord::FromStore(const engine::PreferenceStore& store) {
  CloudRecord record;
  for (size_t i = 0; i < kFieldCount; ++i) record.fields_[i] = store.GetInt(kKeys[i], 0);
  return record;
}

// Writes the form Parse reads, for example "1200,300,7,4,2,15,3".
std::string CloudRecord::Compose() const { return fmt::format("{}", fmt::join(fields_, ",")); }

// The wallet works on the same store, so its writes belong to the transaction along with the plain
// counters. Total coins and the coin balance are separate figures and each is set outright, not
// credited.
bool CloudRecord::WriteTo(engine::PreferenceStore& store) const {
  record::Wallet wallet(store);
  return store.Transaction([&] {
    wallet.SetTotalCoins(fields_[kTotalCoins]);
    wallet.Set(record::Currency::kCoins, fields_[kCoins]);
    wallet.Set(record::Currency::kGems, fields_[kGems]);
    wallet.Set(record::Currency::kSpins, fields_[kSpins]);
    record::Set(store, record::kGamesPlayed, fields_[kGamesPlayed]);
    record::Set(store, record::kGamesWon, fields_[kGamesWon]);
    record::Set(store, record::kRank, fields_[kRank]);
  });
}

}  // namespace menu
