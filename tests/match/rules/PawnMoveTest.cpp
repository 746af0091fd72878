// The pawn move: walking, leaving the yard, stacking, capture, arrival and the win.
#include <gtest/gtest.h>

#include "match/rules/Invariants.h"
#include "match/rules/Offer.h"
#include "match/rules/PawnMove.h"
#include "match/rules/Positions.h"
#include "support/NamedCase.h"

namespace rules {
namespace {

using testing::IndexOnSameSquare;
using testing::Positions;

// Offers the throw and plays pawn `pawn` of the seat to act.
MoveResult Play(MatchState& state, int pawn) {
  // The offer comes first because it marks the pawns that may be played, and the move refuses the
  // others. It can also walk a lone pawn by itself and use up the throw, so a test that wants to
  // pick the pawn needs a position that leaves a choice.
  HightlightPawn(state);
  return MakePawnMove(state, PawnIndexNum(state.PlayerTurnNum, pawn));
}

TEST(PawnMoveTest, WalkUpdatesBothSquaresAndPassesTheTurn) {
  // The second pawn, at 30, keeps the offer from walking pawn 0 by itself before the test does.
  MatchState state = Positions().OnBoard(1, 0, 10).OnBoard(1, 1, 30).Thrown(1, 3).state();
  const MoveResult move = Play(state, 0);
  ASSERT_TRUE(move.moved);
  EXPECT_EQ(move.fromIndex, 10);
  EXPECT_EQ(move.toIndex, 13);
  EXPECT_TRUE(move.passTurn);
  EXPECT_EQ(state.Pawn(1, 0).TotalStepsCount, 13);
  EXPECT_EQ(state.Square(Board::Square(1, 10)).pawnsOnIt, 0);
  EXPECT_TRUE(state.Square(Board::Square(1, 13)).Holds(PawnIndexNum(1, 0)));
  // The throw is spent, which is what keeps a second pawn from moving on it.
  EXPECT_EQ(state.steps, 0);
  for (int pawn = 0; pawn < kPawns; ++pawn) EXPECT_FALSE(state.Pawn(pawn).highlighted) << pawn;
  // An empty text means the board check found nothing inconsistent.
  EXPECT_EQ(CheckBoard(state), "");
}

TEST(PawnMoveTest, EndSquareIsReachedOnlyByTheExactCount) {
  struct Case {
    int count, value;
    bool moves;
  };
  // The end is index 56: 53 + 4 = 57 overshoots and is refused, while 53 + 3 and 50 + 6 land on it
  // exactly. Pawn 1 at 2 can move in all three cases, so the turn is not passed before the move is
  // tried.
  for (const Case c : {Case{53, 4, false}, Case{53, 3, true}, Case{50, 6, true}}) {
    MatchState state =
        Positions().OnBoard(1, 0, c.count).OnBoard(1, 1, 2).Thrown(1, c.value).state();
    const MoveResult move = Play(state, 0);
    EXPECT_EQ(move.moved, c.moves) << c.count << "+" << c.value;
    if (c.moves) {
      EXPECT_TRUE(move.arrived);
      EXPECT_FALSE(move.passTurn) << "an arrival earns another throw";
      EXPECT_TRUE(state.Pawn(1, 0).Winner);
    }
  }
}

TEST(PawnMoveTest, TwoPawnsOfOneSeatShareASquareAndOneWalksOn) {
  MatchState state =
      Positions().OnBoard(1, 0, 12).OnBoard(1, 1, 12).OnBoard(1, 2, 30).Thrown(1, 2).state();
  const int shared = Board::Square(1, 12);
  EXPECT_EQ(state.Square(shared).pawnsOnIt, 2);
  EXPECT_EQ(state.Square(shared).PawnColor(0), state.Square(shared).PawnColor(1));
  Play(state, 0);
  EXPECT_EQ(state.Square(shared).pawnsOnIt, 1);
  // Pawn 0 was placed first and has left, so pawn 1 must have moved up to the first slot. The
  // pawns on a square stay packed from slot 0.
  EXPECT_EQ(state.Square(shared).PawnIndexes[0], PawnIndexNum(1, 1));
}

struct LandingCase : testsupport::NamedCase {
  int destinationIndex;             // seat 1's path index of the square landed on
  std::vector<int> opponentsThere;  // seat 3 pawns placed on that square
  bool ownPawnThere;
  bool captures;
  int pawnsAlready;
};

class Landing : public ::testing::TestWithParam<LandingCase> {};

// Walks pawn 0 three squares onto the tested square and looks at who was there before. Only a lone
// opponent on an unsafe square is captured; the other cases share the square and pass the turn.
TEST_P(Landing, CapturesOnlyALoneOpposingPawnOnAnUnsafeSquare) {
  const LandingCase& c = GetParam();
  Positions positions;
  // For destination 20 the pawn starts at 17 and the throw of 3 takes it there. Pawn 1 at 40 is
  // there only to leave a choice.
  positions.OnBoard(1, 0, c.destinationIndex - 3).OnBoard(1, 1, 40);
  const int theirIndex = IndexOnSameSquare(3, 1, c.destinationIndex);
  // A negative index would mean that seat 3's path does not cross this square, and the opponents
  // could not be placed.
  ASSERT_GE(theirIndex, 0);
  for (const int pawn : c.opponentsThere) positions.OnBoard(3, pawn, theirIndex);
  if (c.ownPawnThere) positions.OnBoard(1, 2, c.destinationIndex);
  MatchState& state = positions.Thrown(1, 3).state();
  // Both six counts start above 0, so the last check can tell whether the capture cleared them.
  state.MytempSixes = 1;
  state.OthertempSixes = 2;

  const MoveResult move = Play(state, 0);

  ASSERT_TRUE(move.moved);
  EXPECT_EQ(move.captured(), c.captures);
  EXPECT_EQ(move.pawnsAlready, c.pawnsAlready);
  EXPECT_EQ(move.passTurn, !c.captures);
  EXPECT_EQ(CheckBoard(state), "");
  if (!c.captures) return;
  const PawnRecord& victim = state.Pawn(3, 0);
  // The victim is pawn 0 of seat 3, the only one placed in the capturing case.
  EXPECT_EQ(move.victim, PawnIndexNum(3, 0));
  EXPECT_TRUE(victim.ishome);
  EXPECT_FALSE(victim.canmove);
  EXPECT_EQ(victim.TotalStepsCount, theirIndex) << "a captured pawn keeps its count";
  EXPECT_EQ(move.victimSteps, theirIndex);
  EXPECT_EQ(state.MytempSixes + state.OthertempSixes, 0);
}

// Squares 20 and 21 differ in being unsafe and safe, with everything else equal. `pawnsAlready`
// counts pawns of either seat before the landing, so two opponents give 2 and an own pawn gives 1.
INSTANTIATE_TEST_SUITE_P(
    Squares, Landing,
    ::testing::Values(LandingCase{"LoneOpponentOnUnsafeSquare", 20, {0}, false, true, 1},
                      LandingCase{"LoneOpponentOnSafeSquare", 21, {0}, false, false, 1},
                      LandingCase{"TwoOpponentsOnUnsafeSquare", 20, {0, 1}, false, false, 2},
                      LandingCase{"OwnPawnOnUnsafeSquare", 20, {}, true, false, 1},
                      LandingCase{"EmptySquare", 20, {}, false, false, 0}),
    testsupport::CaseName());

TEST(PawnMoveTest, ACapturedPawnKeepsItsCountUntilItLeavesTheYardAgain) {
  // A yard pawn with count 40, as a capture leaves it. Code that wants to know where such a pawn
  // is has to read `ishome`, not the count.
  MatchState state = Positions().InYard(3, 0, 40).OnBoard(3, 1, 5).Thrown(3, 6).state();
  EXPECT_EQ(state.Pawn(3, 0).TotalStepsCount, 40);
  const MoveResult move = Play(state, 0);
  ASSERT_TRUE(move.moved);
  EXPECT_EQ(move.kind, MoveKind::kLeftYard);
  // The old 40 is dropped when the pawn leaves; had it been kept, the next walk would start from
  // there.
  EXPECT_EQ(state.Pawn(3, 0).TotalStepsCount, 0);
  EXPECT_TRUE(state.Pawn(3, 0).canmove);
}

TEST(PawnMoveTest, LeavingTheYardOntoAnOpponentSharesTheStartSquare) {
  // Seat 3's index for the square where seat 1's pawns come out.
  const int theirIndex = IndexOnSameSquare(3, 1, 0);
  MatchState state = Positions().OnBoard(3, 0, theirIndex).Thrown(1, 6).state();
  const MoveResult move = Play(state, 2);
  ASSERT_TRUE(move.moved);
  EXPECT_FALSE(move.captured());
  EXPECT_EQ(move.pawnsAlready, 1);
  EXPECT_FALSE(move.passTurn);
  // Two pawns of different seats now stand on one square, which is a valid state of the board.
  EXPECT_EQ(state.Square(Board::Square(1, 0)).pawnsOnIt, 2);
  EXPECT_FALSE(state.Pawn(3, 0).ishome);
}

// The fourth arrival sets the winner, here by 52 + 4 = 56 with three pawns already in. It is tried
// with 2 and 4 players because the win must not wait for other seats.
TEST(PawnMoveTest, FourthPawnOnTheEndSquareWinsInEveryPlayerCount) {
  for (const int players : {2, 4}) {
    MatchState state = Positions(players)
                           .OnBoard(1, 0, 56)
                           .OnBoard(1, 1, 56)
                           .OnBoard(1, 2, 56)
                           .OnBoard(1, 3, 52)
                           .Thrown(1, 4)
                           .state();
    const MoveResult move = Play(state, 3);
    EXPECT_TRUE(move.won) << players;
    EXPECT_EQ(state.winner, 1);
  }
  // The counterpart: this is the third arrival with one pawn still in the yard, so the pawn has
  // arrived but nobody has won.
  MatchState third =
      Positions().OnBoard(1, 0, 56).OnBoard(1, 1, 56).OnBoard(1, 2, 52).Thrown(1, 4).state();
  const MoveResult arrival = Play(third, 2);
  EXPECT_TRUE(arrival.arrived);
  EXPECT_FALSE(arrival.won);
  EXPECT_EQ(third.winner, 0);
}

TEST(PawnMoveTest, RefusesPawnsThatMayNotMove) {
  // All four blocked on a six: the offer passes the turn and leaves nothing offered.
  MatchState blocked = Positions()
                           .OnBoard(1, 0, 51)
                           .OnBoard(1, 1, 52)
                           .OnBoard(1, 2, 53)
                           .OnBoard(1, 3, 55)
                           .Thrown(1, 6)
                           .state();
  // 51, 52, 53 and 55 plus 6 all pass 56, and no pawn is left in the yard for the six to bring
  // out.
  HightlightPawn(blocked);
  for (int pawn = 0; pawn < kPawnsPerSeat; ++pawn)
    EXPECT_FALSE(MakePawnMove(blocked, PawnIndexNum(1, pawn)).moved) << pawn;

  // A marker and `canmove` left over from an earlier throw never take a pawn past its end.
  MatchState stale = Positions().OnBoard(1, 0, 53).OnBoard(1, 1, 20).Thrown(1, 6).state();
  // The marker is set by hand and no offer runs, so the move itself has to notice that 53 + 6 = 59
  // is past the end.
  stale.SetHighlighted(PawnIndexNum(1, 0), true);
  EXPECT_FALSE(MakePawnMove(stale, PawnIndexNum(1, 0)).moved);

  // Seat 3 to act: a pawn of seat 1 left highlighted is not seat 3's to play.
  MatchState other = Positions(2).OnBoard(1, 0, 10).OnBoard(3, 0, 10).Thrown(3, 2).state();
  other.SetHighlighted(PawnIndexNum(1, 0), true);
  // The offer runs for seat 3 after seat 1's marker was set, so the refusal below has to hold
  // whatever is left of that marker.
  HightlightPawn(other);
  EXPECT_FALSE(MakePawnMove(other, PawnIndexNum(1, 0)).moved);

  MatchState yard = Positions().OnBoard(1, 0, 10).OnBoard(1, 1, 12).Thrown(1, 5).state();
  HightlightPawn(yard);
  EXPECT_FALSE(MakePawnMove(yard, PawnIndexNum(1, 2)).moved) << "a yard pawn needs a six";
  // Valid pawn numbers run from 0 to `kPawns - 1`; the values just outside on both sides are
  // refused, not used as an index.
  EXPECT_FALSE(MakePawnMove(yard, -1).moved);
  EXPECT_FALSE(MakePawnMove(yard, kPawns).moved);
  // Also shows that the refused tries above did not use up the throw.
  EXPECT_TRUE(MakePawnMove(yard, PawnIndexNum(1, 0)).moved);
  // Pawn 1 could have walked to 12 + 5 = 17, so it is refused only because the throw is already
  // spent.
  EXPECT_FALSE(MakePawnMove(yard, PawnIndexNum(1, 1)).moved) << "one move per throw";
}

}  // namespace
}  // namespace rules
