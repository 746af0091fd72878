/*
 * Checks that a line of comma-separated name=value settings fills in a match session, giving an
 * empty string on success and otherwise an error that names the bad setting.
 */
#include <gtest/gtest.h>

#include "record/MatchSessionText.h"

namespace record {
namespace {

TEST(MatchSessionTextTest, AppliesEveryKindOfField) {
  MatchSession s;
  EXPECT_EQ(ApplySessionSettings(
                s, "playercount=2,isbot=1,isOnlinneMode=true,botSelectedNum=3,betamount=250"),
            "");
  EXPECT_EQ(s.playercount, 2);
  EXPECT_TRUE(s.isbot);
  EXPECT_TRUE(s.isOnlinneMode);
  EXPECT_EQ(s.botSelectedNum, 3);
  EXPECT_EQ(s.betamount, 250);
}

TEST(MatchSessionTextTest, ABadSettingIsNamedAndChangesNothing) {
  const std::pair<const char*, const char*> cases[] = {
      {"playercount=4,isbot=maybe", "isbot"},
      {"playercount=four", "playercount"},
      {"colour=red", "unknown session field \"colour\""},
      {"playercount", "not name=value"},
      {"betamount=99999999999", "betamount"},
  };
  for (const auto& [text, expected] : cases) {
    MatchSession s;
    const std::string error = ApplySessionSettings(s, text);
    EXPECT_NE(error.find(expected), std::string::npos) << text << " gave: " << error;
    // The first case has a good playercount=4 ahead of the bad isbot, so a zero here shows that
    // settings before the faulty one are not kept either.
    EXPECT_EQ(s.playercount, 0) << text;
    EXPECT_FALSE(s.isbot) << text;
  }
}

}  // namespace
}  // namespace record
