// UTF-8 helpers for text that is edited and split by code point, never inside one.
#pragma once

#include <string>
#include <string_view>

namespace engine::utf8 {

// Decodes the code point starting at `pos` and moves `pos` past it. A malformed byte decodes as
// U+FFFD and moves one byte.
char32_t Next(std::string_view text, size_t& pos);
// The start of the code point that ends at `pos` (0 stays 0).
size_t PreviousBoundary(std::string_view text, size_t pos);
// The end of the code point that starts at `pos` (the end stays the end).
size_t NextBoundary(std::string_view text, size_t pos);
// Number of code points.
size_t Length(std::string_view text);
void Append(std::string& out, char32_t codePoint);

}  // namespace engine::utf8
