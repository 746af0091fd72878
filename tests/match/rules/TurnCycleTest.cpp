// Who may throw: only the seat to act, once per turn, never while a turn pass is pending.
#include <gtest/gtest.h>

#include "match/rules/Offer.h"
#include "match/rules/PawnMove.h"
#include "match/rules/Positions.h"
#include "match/rules/TurnCycle.h"

namespace rules {
namespace {

using testing::Positions;

TEST(TurnCycleTest, OnlyTheSeatToActThrowsAndOnlyDieFaces) {
  MatchState state = *MatchState::New(2);
  EXPECT_FALSE(Throw(state, 3, 4));
  EXPECT_FALSE(Throw(state, 1, 0));
  EXPECT_FALSE(Throw(state, 1, 7));
  EXPECT_TRUE(Throw(state, 1, 4));
  EXPECT_FALSE(Throw(state, 1, 4)) << "the first throw is still unresolved";
}

// The die thrown last is enabled again after every move; a second throw in that window must not
// count while the turn pass is pending.
TEST(TurnCycleTest, NoThrowWhileTheTurnPassIsPending) {
  MatchState state = Positions(2).OnBoard(1, 0, 10).OnBoard(1, 1, 20).Thrown(1, 3).state();
  HightlightPawn(state);
  const MoveResult move = MakePawnMove(state, PawnIndexNum(1, 0));
  ASSERT_TRUE(move.passTurn);
  EXPECT_FALSE(Throw(state, 1, 5));
  PassTurn(state);
  EXPECT_EQ(state.PlayerTurnNum, 3);
  EXPECT_FALSE(Throw(state, 1, 5));
  EXPECT_TRUE(Throw(state, 3, 5));
}

TEST(TurnCycleTest, ASixOnTheBoardLetsTheSeatThrowAgain) {
  MatchState state = Positions(2).OnBoard(1, 0, 10).OnBoard(1, 1, 20).Thrown(1, 6).state();
  HightlightPawn(state);
  EXPECT_FALSE(MakePawnMove(state, PawnIndexNum(1, 1)).passTurn);
  EXPECT_TRUE(CanThrow(state, 1));
}

}  // namespace
}  // namespace rules
