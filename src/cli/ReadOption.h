// An option's number, read after CLI11 has parsed the line, with the option named in the error.
#pragma once

#include <fmt/format.h>

#include <CLI/CLI.hpp>
#include <string>

#include "cli/ReadNumber.h"

namespace cli {

// Leaves `field` (a number or an optional one) as it is when the option was not given; returns
// "--name: why\n" when its text is refused, else "".
template <typename T, typename Field>
std::string ReadOption(const CLI::Option& option, const std::string& text, T min, T max,
                       Field& field) {
  if (option.count() == 0) return "";
  const auto read = ReadNumber<T>(text, min, max);
  if (!read.value) return fmt::format("{}: {}\n", option.get_name(), read.error);
  field = *read.value;
  return "";
}

}  // namespace cli
