// Greedy wrapping with bounded measures: fits are probed on doubling prefixes and a word is cut
// by binary search, so no measure ever spans the rest of a long paragraph.
#include "engine/TextWrap.h"

#include <algorithm>
#include <utility>

#include "engine/Utf8.h"

namespace engine {

namespace {

constexpr size_t kFirstProbe = 64;

bool IsContinuation(char c) { return (static_cast<unsigned char>(c) & 0xC0) == 0x80; }

// The code point boundary at or before pos.
size_t BoundaryAtOrBefore(std::string_view text, size_t pos) {
  while (pos > 0 && pos < text.size() && IsContinuation(text[pos])) --pos;
  return pos;
}

bool PrefixFits(const TextMeasure& measure, std::string_view text, size_t end, int maxWidth) {
  return measure(text.substr(0, end)) <= maxWidth;
}

// Whether all of text fits, measured on doubling prefixes: a text far wider than the line is
// refused after measuring about twice what fits.
bool Fits(const TextMeasure& measure, std::string_view text, int maxWidth) {
  for (size_t probe = kFirstProbe;; probe *= 2) {
    const size_t end = probe >= text.size() ? text.size() : BoundaryAtOrBefore(text, probe);
    if (!PrefixFits(measure, text, end, maxWidth)) return false;
    if (end == text.size()) return true;
  }
}

// The longest prefix of a word that does not fit whole, at a code point boundary and at least
// one code point long.
size_t FittingPrefix(const TextMeasure& measure, std::string_view word, int maxWidth) {
  size_t fits = utf8::NextBoundary(word, 0);
  size_t over = word.size();
  for (size_t probe = kFirstProbe; probe < word.size(); probe *= 2) {
    const size_t end = BoundaryAtOrBefore(word, probe);
    if (end <= fits) continue;
    if (!PrefixFits(measure, word, end, maxWidth)) {
      over = end;
      break;
    }
    fits = end;
  }
  while (true) {
    size_t middle = BoundaryAtOrBefore(word, fits + (over - fits) / 2);
    if (middle <= fits) middle = utf8::NextBoundary(word, fits);
    if (middle >= over) return fits;
    (PrefixFits(measure, word, middle, maxWidth) ? fits : over) = middle;
  }
}

}  // namespace

std::vector<std::string> WrapParagraph(std::string_view paragraph, int maxWidth,
                                       const TextMeasure& measure) {
  std::vector<std::string> lines;
  std::string line;
  for (size_t pos = 0; pos <= paragraph.size();) {
    const size_t space = paragraph.find(' ', pos);
    std::string_view word =
        paragraph.substr(pos, space == std::string_view::npos ? space : space - pos);
    pos = space == std::string_view::npos ? paragraph.size() + 1 : space + 1;
    std::string candidate = line.empty() ? std::string(word) : line + " " + std::string(word);
    if (Fits(measure, candidate, maxWidth)) {
      line = std::move(candidate);
      continue;
    }
    if (!line.empty()) lines.push_back(std::exchange(line, {}));
    while (!Fits(measure, word, maxWidth)) {
      const size_t cut = FittingPrefix(measure, word, maxWidth);
      lines.emplace_back(word.substr(0, cut));
      word = word.substr(cut);
    }
    line = std::string(word);
  }
  lines.push_back(std::move(line));
  return lines;
}

}  // namespace engine
