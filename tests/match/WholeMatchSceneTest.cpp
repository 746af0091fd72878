// Whole matches in the scene, played by the computer's priority (or auto-play online) in
// virtual time: each kind ends with a winner, a consistent board and pawns drawn where the
// rules have them.
#include <gtest/gtest.h>

#include <cmath>

#include "match/MatchFixture.h"
#include "match/rules/Invariants.h"
#include "support/NamedCase.h"

namespace {

struct Kind : testsupport::NamedCase {
  const char* session;
  bool allSeatsComputer;
};

class WholeMatchSceneTest : public testsupport::MatchFixture,
                            public ::testing::WithParamInterface<Kind> {
 protected:
  // The largest distance, in canvas units, between a pawn and the place the rules put it.
  float WorstPlacement() {
    float worst = 0;
    for (int index = 0; index < rules::kPawns; ++index) {
      const PawnController& pawn = *Match().PawnByIndex(index);
      if (!State().SeatInPlay(rules::SeatOf(index))) continue;
      const engine::Vec2 at = pawn.gameObject().rect().anchoredPosition;
      const engine::Vec2 expected =
          pawn.ishome() ? pawn.initialposition : pawn.Path[pawn.TotalStepsCount()]->Position();
      // Pawns sharing a square stand up to three steps of 15 units to the right.
      const float dx = pawn.ishome() ? std::abs(at.x - expected.x)
                                     : std::max(0.0f, std::abs(at.x - expected.x - 22.5f) - 22.5f);
      worst = std::max({worst, dx, std::abs(at.y - expected.y)});
    }
    return worst;
  }
};

TEST_P(WholeMatchSceneTest, EndsWithAWinnerAndAConsistentBoard) {
  BootMatch(GetParam().session, GetParam().allSeatsComputer);
  for (int minute = 0; minute < 120 && State().winner == 0; ++minute) Advance(60);
  ASSERT_NE(State().winner, 0) << "no winner after two hours of play";
  EXPECT_TRUE(State().SeatInPlay(State().winner));
  EXPECT_EQ(rules::CheckBoard(State()), "");
  EXPECT_TRUE(IsActive("FinishPanelOffline") || IsActive("FinishPanelOnline"));
  Advance(3);  // the last walks end
  EXPECT_LT(WorstPlacement(), 1.0f);
}

INSTANTIATE_TEST_SUITE_P(
    Kinds, WholeMatchSceneTest,
    ::testing::Values(Kind{"LocalTwo", "playercount=2", true},
                      Kind{"LocalThree", "playercount=3", true},
                      Kind{"LocalFour", "playercount=4", true},
                      Kind{"Computer", "playercount=2,isbot=1,botSelectedNum=2", true},
                      Kind{"OnlineOnAutoPlay", "playercount=2,isbot=1,isOnlinneMode=1", false}),
    testsupport::CaseName());

}  // namespace
