// Reads the item number at the end of a resource path ("shop/Themes/Selected/7").
#pragma once

#include <optional>
#include <string_view>

namespace art {

// Item numbers are plain decimals without sign or leading zeros, so every item has exactly one
// path. Returns the number when it is below `count`, nothing otherwise.
std::optional<int> ParseItemNumber(std::string_view text, int count);

}  // namespace art
