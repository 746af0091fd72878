// The seven-figure cloud copy: only a well-formed record parses, and a composed record reads back.
#include <gtest/gtest.h>

#include <optional>
#include <string>

#include "menu/CloudRecord.h"
#include "support/NamedCase.h"

namespace {

// Feeds texts to the cloud record parser and checks that it takes all seven figures or nothing. An
// accepted text must also come out of Compose unchanged, character for character, so reading and
// writing keep the same format and order. A case without an expected gamesPlayed is one the parser
// must refuse.
struct ParseCase : testsupport::NamedCase {
  std::string text;
  std::optional<int> gamesPlayed;  // empty: no cloud copy
};

class CloudRecordParseTest : public ::testing::TestWithParam<ParseCase> {};

TEST_P(CloudRecordParseTest, OnlySevenNonNegativeNumbersAreARecord) {
  const ParseCase& c = GetParam();
  const auto record = menu::CloudRecord::Parse(c.text);
  // An ASSERT, because the lines below read both optionals: past this point they are either both
  // set or both empty.
  ASSERT_EQ(record.has_value(), c.gamesPlayed.has_value());
  if (record) {
    EXPECT_EQ(record->gamesPlayed(), *c.gamesPlayed);
    EXPECT_EQ(record->Compose(), c.text);
  }
}

// gamesPlayed is the third figure, so "5000,1200,5,2,3,7,1" gives 5. The largest case sits exactly
// on the limit of a 32-bit int, and 99999999999 lies beyond it and must be refused, not wrapped or
// cut.
INSTANTIATE_TEST_SUITE_P(
    Texts, CloudRecordParseTest,
    ::testing::Values(ParseCase{"well formed", "5000,1200,5,2,3,7,1", 5},
                      ParseCase{"all zero", "0,0,0,0,0,0,0", 0},
                      ParseCase{"largest figures", "2147483647,1,2147483647,1,1,1,1", 2147483647},
                      ParseCase{"empty", "", std::nullopt},
                      ParseCase{"short", "5000,1200,5", std::nullopt},
                      ParseCase{"six fields", "1,2,3,4,5,6", std::nullopt},
                      ParseCase{"eight fields", "1,2,3,4,5,6,7,8", std::nullopt},
                      ParseCase{"trailing comma", "1,2,3,4,5,6,7,", std::nullopt},
                      ParseCase{"empty field", "1,2,,4,5,6,7", std::nullopt},
                      ParseCase{"non numeric", "a,b,c,d,e,f,g", std::nullopt},
                      ParseCase{"negative", "1,2,-3,4,5,6,7", std::nullopt},
                      ParseCase{"plus sign", "1,2,+3,4,5,6,7", std::nullopt},
                      ParseCase{"spaces", "1, 2,3,4,5,6,7", std::nullopt},
                      ParseCase{"overflow", "1,2,99999999999,4,5,6,7", std::nullopt},
                      ParseCase{"fraction", "1,2,3.5,4,5,6,7", std::nullopt},
                      ParseCase{"newline", "1,2,3,4,5,6,7\n", std::nullopt},
                      ParseCase{"hostile", "1,2,3;rm -rf /,4,5,6,7", std::nullopt}),
    testsupport::CaseName());

}  // namespace
