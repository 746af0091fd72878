// Seating and dressing at the start of a match, for each kind of match.
#include <gtest/gtest.h>

#include <sstream>
#include <string>
#include <vector>

#include "engine/Image.h"
#include "match/MatchFixture.h"
#include "support/Files.h"
#include "support/NamedCase.h"

namespace {

// These tests boot the match scene with different session strings and check how seats, names,
// pictures and dice are dressed; only the log test plays on to a winner. Session and level cases
// go straight to BootMatch. Dice skins come from a saved preference instead, so those tests first
// boot the launcher, write DiceNum, tear that run down and then boot the match, which has to find
// the value when it starts.
class MatchSetupSceneTest : public testsupport::MatchFixture {};

struct SeatsCase : testsupport::NamedCase {
  const char* session;
  // Entry 0 stands for seat 1. Two players sit at seats 1 and 3, hence true, false, true, false.
  std::array<bool, 4> shown;
};

// kComputer is protected in the fixture. The public using-declaration lets the instantiation
// below, which stands outside the class, name it.
class SeatsInPlayTest : public MatchSetupSceneTest,
                        public ::testing::WithParamInterface<SeatsCase> {
 public:
  using MatchSetupSceneTest::kComputer;  // for the table of sessions
};

TEST_P(SeatsInPlayTest, TheSeatsInPlayFollowThePlayerCount) {
  const SeatsCase& c = GetParam();
  BootMatch(c.session);
  for (int seat = 1; seat <= 4; ++seat) {
    EXPECT_EQ(IsActive("Seat" + std::to_string(seat)), c.shown[seat - 1]) << seat;
    EXPECT_EQ(IsActive(PawnPath(seat, 0)), c.shown[seat - 1]) << seat;
  }
}

INSTANTIATE_TEST_SUITE_P(
    Sessions, SeatsInPlayTest,
    ::testing::Values(SeatsCase{"two players", "playercount=2", {true, false, true, false}},
                      SeatsCase{"three players", "playercount=3", {true, true, true, false}},
                      SeatsCase{"four players", "playercount=4", {true, true, true, true}},
                      SeatsCase{
                          "the computer", SeatsInPlayTest::kComputer, {true, false, true, false}}),
    testsupport::CaseName());

TEST_F(MatchSetupSceneTest, ALocalMatchTurnsTheFarSideUpsideDown) {
  BootMatch(kLocalTwo);
  // Only a match between people at one device turns these; against the computer the same name
  // stays at rotation 0, as the level test checks.
  EXPECT_EQ(Match().Player3Name->gameObject().rect().localRotation, 180);
  EXPECT_EQ(Match().Player3Avatar->gameObject().rect().localRotation, 180);
  EXPECT_EQ(Text("Seat1/Name"), "User");
}

struct LevelCase : testsupport::NamedCase {
  int level;
};

class ComputerLevelTest : public MatchSetupSceneTest,
                          public ::testing::WithParamInterface<LevelCase> {};

TEST_P(ComputerLevelTest, TheComputerWearsThePictureAndNameOfItsLevel) {
  const int level = GetParam().level;
  BootMatch("playercount=2,isbot=1,botSelectedNum=" + std::to_string(level));
  // Levels count from 1 and the name and picture lists from 0, so level 3 reads entry 2. A level
  // above 3, such as 9, falls back to entry 0.
  const size_t entry = level <= 3 ? level - 1 : 0;
  EXPECT_EQ(Text("Seat3/Name"), Match().botnames[entry]);
  EXPECT_EQ(Match().botPic->sprite ? Match().botPic->sprite->Name() : "", Match().botpics[entry]);
  EXPECT_EQ(Match().Player3Name->gameObject().rect().localRotation, 0);
}

INSTANTIATE_TEST_SUITE_P(Levels, ComputerLevelTest,
                         ::testing::Values(LevelCase{"first", 1}, LevelCase{"third", 3},
                                           LevelCase{"unknown", 9}),
                         testsupport::CaseName());

struct SkinCase : testsupport::NamedCase {
  int skin;
  const char* face;
};

class DiceSkinTest : public MatchSetupSceneTest, public ::testing::WithParamInterface<SkinCase> {};

TEST_P(DiceSkinTest, DiceShowTheAppliedSkinAndAnUnknownSkinChangesNothing) {
  Boot("Launcher");
  Prefs().SetInt("DiceNum", GetParam().skin);
  // Ends the launcher run by hand so that the match boots afresh. GoogleTest calls TearDown again
  // after the body, this time for the match.
  TearDown();
  BootMatch(kLocalTwo);
  // Entries 0 and 2 belong to seats 1 and 3, the two in play. The name holds the skin and then the
  // face, which is 0 before a throw.
  EXPECT_EQ(Match().DiceFaceImage[0]->sprite->Name(), GetParam().face);
  EXPECT_EQ(Match().DiceFaceImage[2]->sprite->Name(), GetParam().face);
}

INSTANTIATE_TEST_SUITE_P(Skins, DiceSkinTest,
                         ::testing::Values(SkinCase{"applied", 5, "dice/5/0"},
                                           SkinCase{"unknown", 17, "dice/1/0"}),
                         testsupport::CaseName());

TEST_F(MatchSetupSceneTest, AnUnknownDiceSkinKeepsTheFacesAndIsLoggedOncePerMatch) {
  Boot("Launcher");
  Prefs().SetInt("DiceNum", 999999);
  TearDown();
  BootMatch("playercount=4", true);
  // At most 120 steps of 60 virtual seconds, two hours of play, so a match that never ends fails
  // at the next check instead of hanging.
  for (int minute = 0; minute < 120 && State().winner == 0; ++minute) Advance(60);
  ASSERT_NE(State().winner, 0);
  EXPECT_EQ(Match().DiceFaceImage[0]->sprite->Name(), "dice/1/0");
  std::istringstream log(testsupport::ReadFile(game_->dataDir() / "pawnvale.log"));
  std::vector<std::string> warnings;
  for (std::string line; std::getline(log, line);)
    if (line.find("[warning]") != std::string::npos) warnings.push_back(line);
  // Every line marked as a warning counts, whatever its cause, so an unrelated warning fails this
  // test as well.
  ASSERT_EQ(warnings.size(), 1u) << "the last: " << (warnings.empty() ? "" : warnings.back());
  EXPECT_NE(warnings[0].find("999999"), std::string::npos) << warnings[0];
}

}  // namespace
