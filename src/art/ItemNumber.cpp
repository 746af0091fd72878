// Reads the item number at the end of a resource path ("shop/Themes/Selected/7").
#include "art/ItemNumber.h"

#include <algorithm>
#include <charconv>

namespace art {

std::optional<int> ParseItemNumber(std::string_view text, int count) {
  const bool digitsOnly =
      std::all_of(text.begin(), text.end(), [](char c) { return c >= '0' && c <= '9'; });
  if (text.empty() || !digitsOnly || (text.size() > 1 && text.front() == '0')) return std::nullopt;
  int value = 0;
  const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), value);
  if (error != std::errc{} || end != text.data() + text.size() || value >= count)
    return std::nullopt;
  return value;
}

}  // namespace art
