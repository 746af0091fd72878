// Coin figures with thousands separators.
#include <gtest/gtest.h>

#include <cstdint>
#include <limits>

#include "record/NumberFormat.h"

namespace {

// The cases sit on both sides of the first comma, 999 and 1,000. The smallest int64_t has no
// positive counterpart, so code that negates the value before grouping it would overflow.
TEST(NumberFormatTest, GroupsThousandsWithCommas) {
  const std::pair<int64_t, const char*> cases[] = {
      {0, "0"},
      {999, "999"},
      {1000, "1,000"},
      {12500, "12,500"},
      {50000000, "50,000,000"},
      {-1234567, "-1,234,567"},
      {std::numeric_limits<int64_t>::min(), "-9,223,372,036,854,775,808"},
  };
  for (const auto& [value, text] : cases) EXPECT_EQ(record::WithThousands(value), text) << value;
}

}  // namespace
