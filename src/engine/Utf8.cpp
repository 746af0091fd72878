// UTF-8 decoding and encoding by code point.
#include "engine/Utf8.h"

namespace engine::utf8 {

namespace {
constexpr char32_t kReplacement = 0xFFFD;

// Continuation bytes have the form 10xxxxxx, so only the top two bits are compared.
bool IsContinuation(unsigned char byte) { return (byte & 0xC0) == 0x80; }
}  // namespace

// `pos` must be below `text.size()`: the lead byte is read before any length check.
char32_t Next(std::string_view text, size_t& pos) {
  const auto lead = static_cast<unsigned char>(text[pos]);
  if (lead < 0x80) {
    ++pos;
    return lead;
  }
  // The lead's high bits give the sequence length; 0 marks a stray continuation byte or a lead of
  // 0xF8 and above.
  const size_t length = (lead & 0xE0) == 0xC0   ? 2
                        : (lead & 0xF0) == 0xE0 ? 3
                        : (lead & 0xF8) == 0xF0 ? 4
                                                : 0;
  if (length == 0 || pos + length > text.size()) {
    ++pos;
    return kReplacement;
  }
  // Keeps only the lead's payload bits: for length 3 the mask is 0x0F, so 0xE2 leaves 2.
  char32_t value = lead & (0x7F >> length);
  for (size_t i = 1; i < length; ++i) {
    const auto byte = static_cast<unsigned char>(text[pos + i]);
    if (!IsContinuation(byte)) {
      ++pos;
      return kReplacement;
    }
    value = (value << 6) | (byte & 0x3F);
  }
  // Overlong forms, surrogates and values past U+10FFFF are malformed too.
  constexpr char32_t kShortest[] = {0, 0, 0x80, 0x800, 0x10000};
  // `kShortest` is indexed by length: C0 80 decodes to 0, below the two-byte minimum 0x80, and is
  // rejected.
  if (value < kShortest[length] || value > 0x10FFFF || (value >= 0xD800 && value <= 0xDFFF)) {
    ++pos;
    return kReplacement;
  }
  pos += length;
  return value;
}

size_t PreviousBoundary(std::string_view text, size_t pos) {
  if (pos == 0) return 0;
  // Walk back to the lead byte, then check that decoding from it really ends at `pos`.
  size_t start = pos - 1;
  while (start > 0 && pos - start < 4 && IsContinuation(static_cast<unsigned char>(text[start])))
    --start;
  size_t end = start;
  Next(text, end);
  // A mismatch means the byte before `pos` is malformed, so step back one byte as `Next` steps
  // forward: for 61 80 and `pos` 2, decoding from 0 ends at 1, giving 1.
  return end == pos ? start : pos - 1;
}

size_t NextBoundary(std::string_view text, size_t pos) {
  if (pos >= text.size()) return text.size();
  Next(text, pos);
  return pos;
}

size_t Length(std::string_view text) {
  size_t count = 0;
  for (size_t pos = 0; pos < text.size(); ++count) Next(text, pos);
  return count;
}

void Append(std::string& out, char32_t c) {
  if (c < 0x80) {
    out += static_cast<char>(c);
  } else if (c < 0x800) {
    out += static_cast<char>(0xC0 | (c >> 6));
    out += static_cast<char>(0x80 | (c & 0x3F));
  } else if (c < 0x10000) {
    // U+20AC becomes E2 82 AC: 4, 6 and 6 payload bits.
    out += static_cast<char>(0xE0 | (c >> 12));
    out += static_cast<char>(0x80 | ((c >> 6) & 0x3F));
    out += static_cast<char>(0x80 | (c & 0x3F));
  } else {
    out += static_cast<char>(0xF0 | (c >> 18));
    out += static_cast<char>(0x80 | ((c >> 12) & 0x3F));
    out += static_cast<char>(0x80 | ((c >> 6) & 0x3F));
    out += static_cast<char>(0x80 | (c & 0x3F));
  }
}

}  // namespace engine::utf8
