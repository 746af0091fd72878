// Item numbers in resource paths: plain decimals below the item count, nothing else.
#include <gtest/gtest.h>

#include "art/ItemNumber.h"

namespace art {
namespace {

// Runs ParseItemNumber over a table of texts and counts, expecting a value only for digits without
// sign, space or leading zero, and an empty optional otherwise.
TEST(ItemNumberTest, AcceptsOnlyPlainDecimalsBelowTheCount) {
  struct Case {
    const char* text;
    int count;
    std::optional<int> expected;
  };
  // The count itself is out of range, so a count of 0 accepts nothing. 2147483648 is one past the
  // largest 32-bit int and must not wrap.
  const Case cases[] = {
      {"0", 12, 0},
      {"7", 12, 7},
      {"11", 12, 11},
      {"12", 12, {}},
      {"0", 0, {}},
      {"-1", 12, {}},
      {"+1", 12, {}},
      {"abc", 12, {}},
      {"", 12, {}},
      {"01", 12, {}},
      {"00", 12, {}},
      {" 1", 12, {}},
      {"1 ", 12, {}},
      {"1x", 12, {}},
      {"999999999999", 12, {}},
      {"2147483648", 2147483647, {}},
      {"2147483646", 2147483647, 2147483646},
  };
  for (const auto& c : cases) {
    EXPECT_EQ(ParseItemNumber(c.text, c.count), c.expected) << '"' << c.text << "\" of " << c.count;
  }
}

}  // namespace
}  // namespace art
