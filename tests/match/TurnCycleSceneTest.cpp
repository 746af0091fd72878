// The turn cycle in the match scene, in virtual time: roll display, turn pass, extra throws,
// the third six, the refused second throw, pause, and the end of a match.
#include <gtest/gtest.h>

#include "match/MatchFixture.h"
#include "match/rules/Invariants.h"
#include "match/rules/Positions.h"

namespace {

using rules::testing::IndexOnSameSquare;
using rules::testing::Positions;

// Each test plays a moment of the turn cycle: load the die, tap, advance virtual time, then
// compare the rules' state with what the scene shows. Where a certain board is needed, Positions
// builds it and SetPosition installs it before the throw. Many waits end just before or just after
// a delay runs out, and ThrowAndShow has already used 0.46 s of them, so changing a delay in the
// controller means redoing these sums.
class TurnCycleSceneTest : public testsupport::MatchFixture {};

TEST_F(TurnCycleSceneTest, TheRollShowsFor045SecondsThenTheFaceThrown) {
  BootMatch(kLocalTwo);
  EXPECT_TRUE(DieInteractable(1));
  EXPECT_FALSE(DieInteractable(3));
  EXPECT_TRUE(IsActive("Seat1/Dice/TurnMarker"));
  EXPECT_TRUE(IsActive("Seat3/NotInteractable"));

  LoadNextThrow(4);
  Tap("Seat1/Dice");
  // The rules know the face as soon as the die is tapped; only its display waits for the roll to
  // end.
  EXPECT_EQ(State().steps, 4);
  EXPECT_TRUE(IsActive("Seat1/Dice/Roll"));
  EXPECT_FALSE(IsActive("Seat1/Dice/Face"));
  EXPECT_FALSE(DieInteractable(1));
  // 0.43 s and then 0.46 s in all, one check on each side of the 0.45 s roll.
  Advance(0.43);
  EXPECT_TRUE(IsActive("Seat1/Dice/Roll"));
  Advance(0.03);
  EXPECT_FALSE(IsActive("Seat1/Dice/Roll"));
  ASSERT_TRUE(IsActive("Seat1/Dice/Face"));
  EXPECT_EQ(Match().DiceFaceImage[0]->sprite->Name(), "dice/1/4");
}

TEST_F(TurnCycleSceneTest, AThrowWithNothingToMovePassesTheTurnHalfASecondLater) {
  BootMatch(kLocalTwo);
  ThrowAndShow(1, 3);
  // 0.46 + 0.45 = 0.91 s after the tap, just short of the pass due at about 0.95 s; the next 0.1 s
  // goes past it.
  Advance(0.45);
  EXPECT_EQ(State().PlayerTurnNum, 1);
  Advance(0.1);
  EXPECT_EQ(State().PlayerTurnNum, 3);
  EXPECT_TRUE(DieInteractable(3));
  EXPECT_FALSE(DieInteractable(1));
  EXPECT_TRUE(IsActive("Seat1/NotInteractable"));
  EXPECT_FALSE(IsActive("Seat3/NotInteractable"));
}

TEST_F(TurnCycleSceneTest, ASixBringsAPawnOutAndTheSeatThrowsAgain) {
  BootMatch(kLocalTwo);
  ThrowAndShow(1, 6);
  for (int pawn = 0; pawn < 4; ++pawn) EXPECT_TRUE(IsActive(PawnPath(1, pawn) + "/Highlight"));
  Tap(PawnPath(1, 2));
  EXPECT_FALSE(State().Pawn(1, 2).ishome);
  EXPECT_FALSE(IsActive(PawnPath(1, 2) + "/Highlight"));
  Advance(1);
  EXPECT_EQ(State().PlayerTurnNum, 1);
  EXPECT_TRUE(DieInteractable(1));
  const PawnController& pawn = *Match().PawnsOf(1)[2];
  const engine::Vec2 at = pawn.gameObject().rect().anchoredPosition;
  const engine::Vec2 start = pawn.Path[0]->Position();
  EXPECT_NEAR(at.x, start.x, 0.5);
  EXPECT_NEAR(at.y, start.y, 0.5);
}

// After a move the die is enabled again; while the turn pass is pending it must not throw.
TEST_F(TurnCycleSceneTest, NoSecondThrowWhileTheTurnPassIsPending) {
  BootMatch(kLocalTwo);
  Match().SetPosition(Positions(2).OnBoard(1, 0, 10).OnBoard(1, 1, 20).state());
  ThrowAndShow(1, 2);
  Tap(PawnPath(1, 0));
  ASSERT_EQ(State().phase, rules::Phase::kTurnPassPending);
  EXPECT_FALSE(DieInteractable(1));
  const int throws = Match().throws();
  // Calls the controller directly, since a tap on a disabled die would not show that the
  // controller itself refuses the throw.
  Match().RollDice(0);
  EXPECT_EQ(Match().throws(), throws);
  Advance(0.6);
  EXPECT_EQ(State().PlayerTurnNum, 3);
}

TEST_F(TurnCycleSceneTest, ACaptureSendsTheVictimWalkingHomeAndTheSeatThrowsAgain) {
  BootMatch(kLocalTwo);
  // Seat 3's own index for the square that seat 1 reaches at 20, so the throw of 3 from 17 lands
  // on that pawn.
  const int theirs = IndexOnSameSquare(3, 1, 20);
  rules::MatchState position =
      Positions(2).OnBoard(1, 0, 17).OnBoard(1, 1, 40).OnBoard(3, 0, theirs).state();
  // Starts above zero so that the check for 0 after the capture can tell a reset from a count that
  // was never raised.
  position.MytempSixes = 1;
  Match().SetPosition(position);
  ThrowAndShow(1, 3);
  Tap(PawnPath(1, 0));
  const PawnController& victim = *Match().PawnsOf(3)[0];
  EXPECT_TRUE(victim.ishome());
  // A captured pawn is home at once, yet its step count stays where it was caught, so a count
  // above zero does not mean a pawn is on the board.
  EXPECT_EQ(victim.TotalStepsCount(), theirs);
  EXPECT_TRUE(IsActive(PawnPath(3, 0) + "/Capture"));
  EXPECT_EQ(State().MytempSixes, 0);
  Advance(1.6);
  EXPECT_EQ(State().PlayerTurnNum, 1);
  EXPECT_TRUE(DieInteractable(1));
  const engine::Vec2 at = victim.gameObject().rect().anchoredPosition;
  EXPECT_NEAR(at.x, victim.initialposition.x, 0.5);
  EXPECT_NEAR(at.y, victim.initialposition.y, 0.5);
  EXPECT_TRUE(IsActive(PawnPath(3, 0) + "/Capture"));
  Advance(1);
  EXPECT_FALSE(IsActive(PawnPath(3, 0) + "/Capture"));
  EXPECT_EQ(rules::CheckBoard(State()), "");
}

TEST_F(TurnCycleSceneTest, AThirdSixPassesTheTurnWithoutAMove) {
  BootMatch(kLocalTwo);
  rules::MatchState position = Positions(2).OnBoard(1, 0, 10).state();
  // Two sixes are already counted, so the six thrown next is the third.
  position.MytempSixes = 2;
  Match().SetPosition(position);
  ThrowAndShow(1, 6);
  EXPECT_FALSE(IsActive(PawnPath(1, 0) + "/Highlight"));
  Advance(0.55);
  EXPECT_EQ(State().PlayerTurnNum, 3);
  EXPECT_EQ(State().Pawn(1, 0).TotalStepsCount, 10);
}

TEST_F(TurnCycleSceneTest, TimeScaleZeroFreezesTheRollAndTheTurnPass) {
  BootMatch(kLocalTwo);
  LoadNextThrow(2);
  Tap("Seat1/Dice");
  game_->engine().time.setTimeScale(0);
  Advance(5);
  EXPECT_TRUE(IsActive("Seat1/Dice/Roll"));
  game_->engine().time.setTimeScale(1);
  // Finishes the 0.45 s roll and uses about 0.05 s of the half-second turn pass. The 0.5 s after
  // the second freeze covers the rest.
  Advance(0.5);
  EXPECT_FALSE(IsActive("Seat1/Dice/Roll"));
  game_->engine().time.setTimeScale(0);
  Advance(5);
  EXPECT_EQ(State().PlayerTurnNum, 1);
  game_->engine().time.setTimeScale(1);
  Advance(0.5);
  EXPECT_EQ(State().PlayerTurnNum, 3);
}

TEST_F(TurnCycleSceneTest, TheEndOfTheMatchStopsTheTurnCycle) {
  BootMatch(kComputer);
  // 56 is the last index of a path. Three pawns are there already, and 52 + 4 brings in the
  // fourth, which wins the match.
  Match().SetPosition(Positions(2)
                          .OnBoard(1, 0, 56)
                          .OnBoard(1, 1, 56)
                          .OnBoard(1, 2, 56)
                          .OnBoard(1, 3, 52)
                          .OnBoard(3, 0, 30)
                          .state());
  ThrowAndShow(1, 4);
  Tap(PawnPath(1, 3));
  ASSERT_EQ(State().winner, 1);
  EXPECT_TRUE(IsActive("FinishPanelOffline"));
  EXPECT_EQ(Text("WinstatusOffline"), "You Won");
  const int throws = Match().throws();
  // Long enough for the computer at seat 3 to have thrown if the turn had still passed on.
  Advance(20);
  EXPECT_EQ(Match().throws(), throws);
  for (int seat = 1; seat <= 4; ++seat) EXPECT_FALSE(DieInteractable(seat)) << seat;
  EXPECT_FALSE(Match().PawnsOf(1)[0]->gameObject().GetComponent<engine::Button>()->interactable);
}

}  // namespace
