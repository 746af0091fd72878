// The cloud copy of the main figures: seven non-negative decimal numbers joined by single commas,
// no spaces, in the order total coins, coins, games played, games won, rank, gems, spins.
#pragma once

#include <array>
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

#include "engine/PreferenceStore.h"

namespace menu {

class CloudRecord {
 public:
  static constexpr size_t kFieldCount = 7;

  // Only a well-formed record: exactly seven fields, each digits only and within int32.
  static std::optional<CloudRecord> Parse(std::string_view text);
  // The local figures, each read with default 0.
  static CloudRecord FromStore(const engine::PreferenceStore& store);

  std::string Compose() const;
  // Writes all seven figures in one transaction; false, with nothing written, when refused.
  bool WriteTo(engine::PreferenceStore& store) const;

  int32_t gamesPlayed() const { return fields_[2]; }

 private:
  std::array<int32_t, kFieldCount> fields_{};
};

}  // namespace menu
