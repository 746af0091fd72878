/*
 * Splits a WIDTHxHEIGHT text at its first 'x' and reads each half within the allowed window sides.
 */
#include "app/WindowSize.h"

#include <fmt/format.h>

#include "cli/ReadNumber.h"

namespace app {

std::string ReadWindowSize(std::string_view text, WindowSize& size) {
  const size_t x = text.find('x');
  if (x == std::string_view::npos)
    return fmt::format("\"{}\" is not WIDTHxHEIGHT, e.g. 1920x1080", text);
  const auto width = cli::ReadNumber(text.substr(0, x), kSmallestWindowSide, kLargestWindowSide);
  if (!width.value) return fmt::format("the width {}", width.error);
  const auto height = cli::ReadNumber(text.substr(x + 1), kSmallestWindowSide, kLargestWindowSide);
  if (!height.value) return fmt::format("the height {}", height.error);
  // Reached only when both halves were read, so a good width with a refused height changes
  // nothing.
  size = {*width.value, *height.value};
  return "";
}

}  // namespace app
