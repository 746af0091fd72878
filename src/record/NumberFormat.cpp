// Coin figures with thousands separators.
#include "record/NumberFormat.h"

#include <fmt/format.h>

namespace record {

std::string WithThousands(int64_t value) {
  // Negating after the cast to unsigned gives the right magnitude even for the lowest int64, which
  // has no positive counterpart.
  const std::string digits =
      fmt::format("{}", value < 0 ? -static_cast<uint64_t>(value) : static_cast<uint64_t>(value));
  std::string grouped;
  for (size_t index = 0; index < digits.size(); ++index) {
    // For 12500 the comma goes in at index 2, where three digits remain.
    if (index > 0 && (digits.size() - index) % 3 == 0) grouped += ',';
    grouped += digits[index];
  }
  return value < 0 ? "-" + grouped : grouped;
}

}  // namespace record
