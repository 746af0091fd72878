// The computer's move priority on positions where each rule decides.
#include <gtest/gtest.h>

#include "match/rules/MovePriority.h"
#include "match/rules/Offer.h"
#include "match/rules/Positions.h"
#include "support/NamedCase.h"

namespace rules {
namespace {

using testing::IndexOnSameSquare;
using testing::Positions;

struct PriorityCase : testsupport::NamedCase {
  int value;
  std::array<int, 4> counts;  // seat 3's pawns: a count on the board, or kYard
  int loneOpponentAt = -1;    // seat 3's path index where one seat 1 pawn stands
  int expected = -1;
};

constexpr int kYard = -1;

class Priority : public ::testing::TestWithParam<PriorityCase> {};

TEST_P(Priority, ChoosesThePawnOfTheFirstRuleThatApplies) {
  const PriorityCase& c = GetParam();
  // Two players means seats 1 and 3, so seat 3 has seat 1 as its only opponent.
  Positions positions(2);
  for (int pawn = 0; pawn < kPawnsPerSeat; ++pawn)
    if (c.counts[pawn] != kYard) positions.OnBoard(3, pawn, c.counts[pawn]);
  // The case gives the square as seat 3 counts it; seat 1 reaches the same square at another
  // index, so it is converted before the pawn is placed.
  if (c.loneOpponentAt >= 0) positions.OnBoard(1, 0, IndexOnSameSquare(1, 3, c.loneOpponentAt));
  MatchState& state = positions.Thrown(3, c.value).state();
  // The offer has to run first and leave a real choice. Had it moved a pawn or passed the turn,
  // the priority rules would not be what decides.
  ASSERT_EQ(HightlightPawn(state).outcome, OfferOutcome::kChoose);

  EXPECT_EQ(ChoosePawnByPriority(state, 3), c.expected);
}

// The cases set the rules against each other. Pawn 1 at 10 captures on 10 + 6 = 16 although pawn 0
// could leave the yard, and at 50 it goes in on 50 + 6 = 56. With a finished pawn at 56 the pawn
// at 30 loses its precedence and pawn 0 at 12 is chosen.
INSTANTIATE_TEST_SUITE_P(
    Rules, Priority,
    ::testing::Values(
        PriorityCase{"AllInYardBringsOutPawn0", 6, {kYard, kYard, kYard, kYard}, -1, 0},
        PriorityCase{"CaptureBeforeLeavingTheYard", 6, {kYard, 10, 30, 40}, 16, 1},
        PriorityCase{"EndSquareBeforeLeavingTheYard", 6, {kYard, 50, 30, 40}, -1, 1},
        PriorityCase{
            "LeavingTheYardSkipsPawn0UnlessItComesFirst", 6, {10, kYard, 20, kYard}, -1, 1},
        PriorityCase{"SafeSquare", 3, {10, 30, kYard, kYard}, -1, 0},
        PriorityCase{"FrontMostPawn", 2, {12, 30, kYard, kYard}, -1, 1},
        PriorityCase{"ABlockedPawnDisablesTheFrontMostRule", 2, {12, 30, 56, kYard}, -1, 0},
        PriorityCase{"SharedCountOfStartSquareAndYard", 2, {kYard, 55, 10, 0}, -1, 3}),
    testsupport::CaseName());

TEST(PriorityTest, NothingToPlayChoosesNothing) {
  MatchState state = Positions(2).OnBoard(3, 0, 10).Thrown(3, 4).state();
  HightlightPawn(state);  // the lone pawn has already walked by itself
  EXPECT_EQ(ChoosePawnByPriority(state, 3), kNoPawn);
  // Seat 0 is not a seat; the answer is "no pawn" and not a read outside the board.
  EXPECT_EQ(ChoosePawnByPriority(state, 0), kNoPawn);
}

}  // namespace
}  // namespace rules
