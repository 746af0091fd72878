// Greedy word wrap over any width measure, in time linear in the text for a given line width.
#pragma once

#include <functional>
#include <string>
#include <string_view>
#include <vector>

namespace engine {

// The pixel width of a piece of text.
using TextMeasure = std::function<int(std::string_view)>;

// Breaks at spaces; a word wider than the line is broken between code points, at least one code
// point per line. Each measured piece is at most about twice a line's worth of text, so a
// megabyte without spaces costs a few measures per line, not per byte.
std::vector<std::string> WrapParagraph(std::string_view paragraph, int maxWidth,
                                       const TextMeasure& measure);

}  // namespace engine
