/*
 * Turns text into a number of the requested type, or into a sentence saying why it was refused.
 * ReadNumber checks for emptiness, parses, then tests the range, stopping at the first failure.
 * Every refusal is built in one place from the quoted text, the reason and the wanted range.
 */
#include "cli/ReadNumber.h"

#include <fmt/format.h>

#include <charconv>
#include <cmath>
#include <type_traits>

namespace cli {

namespace {

// Enough to recognise the text; a 120,000-digit number is not worth echoing back.
constexpr size_t kLongestQuote = 24;

std::string Quote(std::string_view text) {
  if (text.size() <= kLongestQuote) return fmt::format("\"{}\"", text);
  return fmt::format("\"{}...\" ({} characters)", text.substr(0, kLongestQuote), text.size());
}

template <typename T>
std::string WantedRange(T min, T max) {
  if constexpr (std::is_floating_point_v<T>) {
    return fmt::format("a number from {} to {}", min, max);
  } else {
    return fmt::format("a whole number from {} to {}", min, max);
  }
}

}  // namespace

template <typename T>
NumberRead<T> ReadNumber(std::string_view text, T min, T max) {
  const auto refuse = [&](std::string_view why) {
    return NumberRead<T>{std::nullopt,
                         fmt::format("{} {}; give {}", Quote(text), why, WantedRange(min, max))};
  };
  if (text.empty()) return refuse("is empty");
  T value{};
  const char* end = text.data() + text.size();
  const auto [stop, ec] = std::from_chars(text.data(), end, value);
  if (ec == std::errc::result_out_of_range) return refuse("is out of range");
  // Parsing stops at the first character that doesn't fit, so "12abc" yields 12 with `stop` at the
  // "a" and is refused here.
  if (ec != std::errc{} || stop != end) return refuse("is not a number");
  if constexpr (std::is_floating_point_v<T>) {
    // from_chars accepts "nan" and "inf", and NaN would slip through the range test because both
    // comparisons are false for it.
    if (!std::isfinite(value)) return refuse("is not a finite number");
  }
  if (value < min || value > max) return refuse("is out of range");
  return {value, ""};
}

// The template body is visible only in this file, so each supported type needs its line here or
// callers fail to link.
template NumberRead<int> ReadNumber(std::string_view, int, int);
template NumberRead<int64_t> ReadNumber(std::string_view, int64_t, int64_t);
template NumberRead<uint64_t> ReadNumber(std::string_view, uint64_t, uint64_t);
template NumberRead<double> ReadNumber(std::string_view, double, double);

}  // namespace cli
