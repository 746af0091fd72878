// UTF-8 decoding, encoding and code point boundaries, malformed input included.
#include <gtest/gtest.h>

#include <vector>

#include "engine/Utf8.h"

namespace engine {
namespace {

// Decode walks a whole string with utf8::Next and collects the code points, and the decoding tests
// compare that list with the expected one. The loop has no step of its own: Next must move pos
// forward on malformed bytes too, or the loop would never end. The boundary test calls the library
// directly instead.
std::vector<char32_t> Decode(std::string_view text) {
  std::vector<char32_t> out;
  for (size_t pos = 0; pos < text.size();) out.push_back(utf8::Next(text, pos));
  return out;
}

TEST(Utf8Test, DecodesAndEncodesEveryLength) {
  const std::vector<char32_t> points{U'a', U'é', U'日', U'😀'};
  std::string text;
  for (char32_t c : points) utf8::Append(text, c);
  EXPECT_EQ(text, "aé日😀");
  EXPECT_EQ(Decode(text), points);
  EXPECT_EQ(utf8::Length(text), 4u);
}

TEST(Utf8Test, MalformedBytesDecodeOneAtATime) {
  EXPECT_EQ(Decode("\x80"), (std::vector<char32_t>{0xFFFD}));
  EXPECT_EQ(Decode("\xC3"), (std::vector<char32_t>{0xFFFD})) << "cut short";
  EXPECT_EQ(Decode("\xC0\xAF"), (std::vector<char32_t>{0xFFFD, 0xFFFD})) << "overlong";
  EXPECT_EQ(Decode("\xED\xA0\x80"), (std::vector<char32_t>{0xFFFD, 0xFFFD, 0xFFFD})) << "surrogate";
  // E6 opens a three-byte sequence, 97 continues it and z breaks it off. The two bytes give one
  // U+FFFD each, and z still decodes as itself.
  EXPECT_EQ(Decode("a\xE6\x97z"), (std::vector<char32_t>{U'a', 0xFFFD, 0xFFFD, U'z'}));
}

TEST(Utf8Test, BoundariesNeverSplitACodePoint) {
  const std::string text = "aé日😀";  // code points start at bytes 0, 1, 3, 6; the end is 10
  const std::vector<size_t> starts{0, 1, 3, 6, 10};
  for (size_t i = 1; i < starts.size(); ++i) {
    EXPECT_EQ(utf8::PreviousBoundary(text, starts[i]), starts[i - 1]);
    EXPECT_EQ(utf8::NextBoundary(text, starts[i - 1]), starts[i]);
  }
  EXPECT_EQ(utf8::PreviousBoundary(text, 0), 0u);
  EXPECT_EQ(utf8::NextBoundary(text, 10), 10u);
  EXPECT_EQ(utf8::PreviousBoundary("a\x80\x80", 3), 2u) << "stray continuation bytes stand alone";
}

}  // namespace
}  // namespace engine
