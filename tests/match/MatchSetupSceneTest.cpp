// Seating and dressing at the start of a match, for each kind of match.
#include <gtest/gtest.h>

#include <sstream>
#include <string>
#include <vector>

#include "engine/Image.h"
#include "match/MatchFixture.h"
#include "support/Files.h"

namespace {

class MatchSetupSceneTest : public testsupport::MatchFixture {};

TEST_F(MatchSetupSceneTest, TheSeatsInPlayFollowThePlayerCount) {
  struct Case {
    const char* session;
    std::array<bool, 4> shown;
  };
  for (const Case& c : {Case{"playercount=2", {true, false, true, false}},
                        Case{"playercount=3", {true, true, true, false}},
                        Case{"playercount=4", {true, true, true, true}},
                        Case{kComputer, {true, false, true, false}}}) {
    BootMatch(c.session);
    for (int seat = 1; seat <= 4; ++seat) {
      EXPECT_EQ(IsActive("Seat" + std::to_string(seat)), c.shown[seat - 1]) << c.session << seat;
      EXPECT_EQ(IsActive(PawnPath(seat, 0)), c.shown[seat - 1]) << c.session << seat;
    }
    TearDown();
  }
}

TEST_F(MatchSetupSceneTest, ALocalMatchTurnsTheFarSideUpsideDown) {
  BootMatch(kLocalTwo);
  EXPECT_EQ(Match().Player3Name->gameObject().rect().localRotation, 180);
  EXPECT_EQ(Match().Player3Avatar->gameObject().rect().localRotation, 180);
  EXPECT_EQ(Text("Seat1/Name"), "User");
}

TEST_F(MatchSetupSceneTest, TheComputerWearsThePictureAndNameOfItsLevel) {
  for (const int level : {1, 3, 9}) {
    BootMatch("playercount=2,isbot=1,botSelectedNum=" + std::to_string(level));
    const size_t entry = level <= 3 ? level - 1 : 0;
    EXPECT_EQ(Text("Seat3/Name"), Match().botnames[entry]) << level;
    EXPECT_EQ(Match().botPic->sprite ? Match().botPic->sprite->Name() : "", Match().botpics[entry]);
    EXPECT_EQ(Match().Player3Name->gameObject().rect().localRotation, 0);
    TearDown();
  }
}

TEST_F(MatchSetupSceneTest, DiceShowTheAppliedSkinAndAnUnknownSkinChangesNothing) {
  for (const auto& [skin, face] : {std::pair{5, "dice/5/0"}, std::pair{17, "dice/1/0"}}) {
    Boot("Launcher");
    Prefs().SetInt("DiceNum", skin);
    TearDown();
    BootMatch(kLocalTwo);
    EXPECT_EQ(Match().DiceFaceImage[0]->sprite->Name(), face) << skin;
    EXPECT_EQ(Match().DiceFaceImage[2]->sprite->Name(), face) << skin;
    TearDown();
  }
}

TEST_F(MatchSetupSceneTest, AnUnknownDiceSkinKeepsTheFacesAndIsLoggedOncePerMatch) {
  Boot("Launcher");
  Prefs().SetInt("DiceNum", 999999);
  TearDown();
  BootMatch("playercount=4", true);
  for (int minute = 0; minute < 120 && State().winner == 0; ++minute) Advance(60);
  ASSERT_NE(State().winner, 0);
  EXPECT_EQ(Match().DiceFaceImage[0]->sprite->Name(), "dice/1/0");
  std::istringstream log(testsupport::ReadFile(game_->dataDir() / "pawnvale.log"));
  std::vector<std::string> warnings;
  for (std::string line; std::getline(log, line);)
    if (line.find("[warning]") != std::string::npos) warnings.push_back(line);
  ASSERT_EQ(warnings.size(), 1u) << "the last: " << (warnings.empty() ? "" : warnings.back());
  EXPECT_NE(warnings[0].find("999999"), std::string::npos) << warnings[0];
}

}  // namespace
