// Numbers a person typed on a command line or in a script: read whole, finite and inside a range.
// A refusal names the text (shortened when it is long) and the range that was wanted.
#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

namespace cli {

template <typename T>
struct NumberRead {
  std::optional<T> value;
  std::string error;  // empty when value holds the number
};

// Defined for int, int64_t, uint64_t and double. Leading signs, blanks, trailing characters, NaN
// and infinities are refused, and so is a value outside [min, max].
template <typename T>
NumberRead<T> ReadNumber(std::string_view text, T min, T max);

}  // namespace cli
