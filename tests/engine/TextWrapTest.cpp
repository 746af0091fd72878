// Word wrap through an injected measure: where lines break, and that the work done stays linear
// in the text however long the paragraph or its words.
#include <gtest/gtest.h>

#include "engine/TextWrap.h"
#include "engine/Utf8.h"

namespace engine {
namespace {

// Ten pixels per code point; counts the bytes it was asked to measure.
struct CountingMeasure {
  size_t bytesMeasured = 0;
  TextMeasure Measure() {
    return [this](std::string_view text) {
      bytesMeasured += text.size();
      return static_cast<int>(utf8::Length(text)) * 10;
    };
  }
};

TEST(TextWrapTest, BreaksAtSpacesAndCutsWordsWiderThanTheLine) {
  const struct {
    std::string paragraph;
    int maxWidth;
    std::vector<std::string> lines;
  } cases[] = {
      {"", 100, {""}},
      {"one two three", 120, {"one two", "three"}},
      {"one two three", 10000, {"one two three"}},
      {"abcdefghijklmnopqrstuvwxy", 100, {"abcdefghij", "klmnopqrst", "uvwxy"}},
      {"ab abcdefghijkl", 100, {"ab", "abcdefghij", "kl"}},
      {"\xC3\xA9\xC3\xA9\xC3\xA9", 20, {"\xC3\xA9\xC3\xA9", "\xC3\xA9"}},
  };
  for (const auto& c : cases) {
    CountingMeasure counter;
    EXPECT_EQ(WrapParagraph(c.paragraph, c.maxWidth, counter.Measure()), c.lines) << c.paragraph;
  }
}

TEST(TextWrapTest, AMegabyteLaysOutWithWorkLinearInItsLength) {
  constexpr size_t kLength = 1 << 20;
  std::string words;
  while (words.size() < kLength) words += "lorem ipsum dolor ";
  const struct {
    std::string name;
    std::string paragraph;
  } cases[] = {{"one word", std::string(kLength, 'x')}, {"short words", words}};
  for (const auto& c : cases) {
    CountingMeasure counter;
    const auto lines = WrapParagraph(c.paragraph, 1000, counter.Measure());
    EXPECT_GE(lines.size(), c.paragraph.size() / 100) << c.name;
    EXPECT_LE(lines.size(), c.paragraph.size() / 80 + 1) << c.name;
    EXPECT_LE(counter.bytesMeasured, 64 * c.paragraph.size()) << c.name;
  }
}

}  // namespace
}  // namespace engine
