// Case names: what gtest prints for a case and the name it gets in the test list.
#include <gtest/gtest.h>

#include "support/NamedCase.h"

namespace {

using testsupport::NamedCase;
using testsupport::TestName;

// Derives from NamedCase so that the constrained PrintTo and the CaseLabel overload for structs
// accept it; the number never shows in a name.
struct Sample : NamedCase {
  int value;
};

TEST(NamedCaseTest, GtestPrintsTheCaseByItsName) {
  EXPECT_EQ(::testing::PrintToString(Sample{"a lone pawn", 4}), "a lone pawn");
}

TEST(NamedCaseTest, WordsBecomeOneUpperCamelName) {
  const struct {
    const char* text;
    const char* name;
  } cases[] = {
      {"not a raycast target", "NotARaycastTarget"},
      {"LonePawnWalksByItself", "LonePawnWalksByItself"},
      {"primary.rewarded=nofill, secondary", "PrimaryRewardedNofillSecondary"},
      {"at 144 frames", "At144Frames"},
      {"  trailing  ", "Trailing"},
      {"ünicode-ok", "NicodeOk"},
  };
  for (const auto& c : cases) EXPECT_EQ(TestName(c.text), c.name) << c.text;
}

TEST(NamedCaseTest, TheGeneratorNamesStructsAndPlainNames) {
  const testsupport::CaseName name;
  EXPECT_EQ(name(::testing::TestParamInfo<Sample>(Sample{"blocked pawn", 2}, 0)), "BlockedPawn");
  // A plain string reaches the other CaseLabel overload by converting to string_view.
  EXPECT_EQ(name(::testing::TestParamInfo<const char*>("GameOffline", 1)), "GameOffline");
}

}  // namespace
