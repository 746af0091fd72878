// The offer after a throw: markers, automatic move, turn pass and the six counts.
#include <gtest/gtest.h>

#include "match/rules/Offer.h"
#include "match/rules/Positions.h"
#include "match/rules/TurnCycle.h"
#include "support/NamedCase.h"

namespace rules {
namespace {

using testing::Positions;

// Collects in rising pawn order, so the result can be compared directly with the lists in the
// table.
std::vector<int> Highlighted(const MatchState& state, int seat) {
  std::vector<int> pawns;
  for (int pawn = 0; pawn < kPawnsPerSeat; ++pawn)
    if (state.Pawn(seat, pawn).highlighted) pawns.push_back(pawn);
  return pawns;
}

struct OfferCase : testsupport::NamedCase {
  int value;
  std::vector<std::pair<int, int>> onBoard;  // pawn, count for seat 1; the rest wait in the yard
  OfferOutcome outcome;
  std::vector<int> highlighted;
  int movedTo = -1;  // the automatic move's destination index
  bool handsOver = true;
};

class OfferTable : public ::testing::TestWithParam<OfferCase> {};

// Places seat 1's pawns, offers the throw and checks the result against the state it left behind,
// so that the returned values and the board cannot drift apart.
TEST_P(OfferTable, OffersWhatThePositionAllows) {
  const OfferCase& c = GetParam();
  Positions positions;
  for (const auto& [pawn, count] : c.onBoard) positions.OnBoard(1, pawn, count);
  MatchState& state = positions.Thrown(1, c.value).state();

  const OfferResult offer = HightlightPawn(state);

  EXPECT_EQ(offer.outcome, c.outcome);
  EXPECT_EQ(Highlighted(state, 1), c.highlighted);
  EXPECT_EQ(offer.move.moved, c.movedTo >= 0);
  if (c.movedTo >= 0) {
    EXPECT_EQ(offer.move.toIndex, c.movedTo);
  }
  const bool passes = c.outcome == OfferOutcome::kPassTurn || c.outcome == OfferOutcome::kForfeit;
  // The turn can end in two ways: the offer passes it, or the automatic move it made does. Both
  // must leave the same phase.
  EXPECT_EQ(state.phase == Phase::kTurnPassPending, passes || offer.move.passTurn);
  EXPECT_EQ(offer.handOver, c.handsOver);
  // The reported pawns must match what `PlayablePawns` finds in the state after the offer, not
  // before it.
  EXPECT_EQ(offer.playable, PlayablePawns(state, 1));
  if (passes) {
    // After a pass no pawn outside the yard may keep `canmove`. Yard pawns are left out of this
    // check.
    for (int pawn = 0; pawn < kPawnsPerSeat; ++pawn)
      EXPECT_FALSE(state.Pawn(1, pawn).canmove && !state.Pawn(1, pawn).ishome) << pawn;
  }
}

// The path ends at index 56 and has to be met exactly. That blocks 54 + 4 = 58 and 55 + 2 = 57,
// and on a six even 51 + 6 = 57, while 20 + 4 = 24 walks. A finished pawn at 56 changes the
// outcome too: the one pawn left to play is offered and does not walk by itself.
INSTANTIATE_TEST_SUITE_P(
    Positions, OfferTable,
    ::testing::Values(
        OfferCase{"LonePawnWalksByItself", 4, {{0, 20}}, OfferOutcome::kAutoMoved, {}, 24, true},
        OfferCase{
            "LonePawnBlockedPassesTurn", 4, {{0, 54}}, OfferOutcome::kPassTurn, {}, -1, false},
        OfferCase{
            "FinishedPawnMeansTheSeatChooses", 4, {{0, 56}, {1, 10}}, OfferOutcome::kChoose, {1}},
        OfferCase{"SixHighlightsYardPawnsAndMovesNothing",
                  6,
                  {{0, 10}},
                  OfferOutcome::kChoose,
                  {0, 1, 2, 3}},
        OfferCase{"SixWithAllFourBlockedPasses",
                  6,
                  {{0, 51}, {1, 52}, {2, 53}, {3, 56}},
                  OfferOutcome::kPassTurn,
                  {},
                  -1,
                  false},
        OfferCase{"AllInYardPassesButSeatOneStillHandsOver", 3, {}, OfferOutcome::kPassTurn, {}},
        OfferCase{"BlockedPawnLosesItsMarker", 2, {{0, 5}, {3, 55}}, OfferOutcome::kChoose, {0}}),
    testsupport::CaseName());

TEST(OfferTest, BlockedPawnsMayNotMoveAndFreeOnesMay) {
  // 53 + 4 = 57 is past the end at 56, while 12 + 4 = 16 is free.
  MatchState state = Positions().OnBoard(1, 0, 53).OnBoard(1, 1, 12).Thrown(1, 4).state();
  HightlightPawn(state);
  EXPECT_FALSE(state.Pawn(1, 0).canmove);
  EXPECT_TRUE(state.Pawn(1, 1).canmove);
}

TEST(OfferTest, AThirdSixInARowForfeitsEvenWithAPawnToPlay) {
  MatchState state = Positions().OnBoard(1, 0, 10).Thrown(1, 6).state();
  // Two sixes are already counted, so the six just thrown is the third.
  state.MytempSixes = 2;
  const OfferResult offer = HightlightPawn(state);
  EXPECT_EQ(offer.outcome, OfferOutcome::kForfeit);
  EXPECT_FALSE(offer.handOver);
  EXPECT_TRUE(Highlighted(state, 1).empty());
  // The count starts over with the forfeit; left at 2, the seat's next six would forfeit again.
  EXPECT_EQ(state.MytempSixes, 0);
  EXPECT_FALSE(CanThrow(state, 1));
}

TEST(OfferTest, SeatsTwoToFourShareOneSixCount) {
  Positions positions(3);
  // `state` refers to the match inside `positions`, so the later `OnBoard` and `Thrown` calls
  // change the same match and the count carries over.
  MatchState& state = positions.OnBoard(2, 0, 54).Thrown(2, 6).state();
  // The pawn at 54 is blocked, but the six lets yard pawns leave. There is something to play, so
  // the six is counted.
  HightlightPawn(state);
  EXPECT_EQ(state.OthertempSixes, 1);

  positions.Thrown(2, 5);
  EXPECT_EQ(HightlightPawn(state).outcome, OfferOutcome::kPassTurn);
  EXPECT_EQ(state.OthertempSixes, 1) << "a throw with nothing to play keeps the count";

  // Another seat throws this six and still raises the same count from 1 to 2, while seat 1's count
  // stays at 0.
  positions.OnBoard(3, 0, 4).Thrown(3, 6);
  HightlightPawn(state);
  EXPECT_EQ(state.OthertempSixes, 2);
  EXPECT_EQ(state.MytempSixes, 0);
}

TEST(OfferTest, SeatOnesCountClearsOnAThrowBelowSixWithAllPawnsInTheYard) {
  MatchState state = Positions().Thrown(1, 3).state();
  state.MytempSixes = 2;
  EXPECT_EQ(HightlightPawn(state).outcome, OfferOutcome::kPassTurn);
  EXPECT_EQ(state.MytempSixes, 0);

  Positions others;
  // The same position for seat 2 behaves differently: its shared count of 2 survives the throw
  // that clears seat 1's.
  MatchState& seatTwo = others.Thrown(2, 3).state();
  seatTwo.OthertempSixes = 2;
  HightlightPawn(seatTwo);
  EXPECT_EQ(seatTwo.OthertempSixes, 2);
}

// A lone pawn whose `canmove` an earlier turn pass cleared: the screen's offer leaves it to the
// seat's choice, where it is the only pawn to play; the bot loop's offer plays it at once, and
// leaves the markers and `canmove` as they were.
TEST(OfferTest, TheDecisionsOnlyOfferPlaysTheLonePawnTheScreenWouldLeaveToTheChoice) {
  Positions positions;
  MatchState& screen = positions.OnBoard(1, 2, 20).Thrown(1, 4).state();
  screen.canmoveBits = 0;
  // Copied before either offer runs, so both start from the same position.
  MatchState bot = screen;

  const OfferResult offer = HightlightPawn(screen);
  MoveResult autoMove;
  // This form hands the automatic move to the callback, so the move has to be caught there to be
  // checked.
  const OfferEnd botOffer = HightlightPawn<Bookkeeping::kDecisions>(
      bot, SeatTurn::Of(bot, 1), [&autoMove](const MoveResult& move) { autoMove = move; });

  EXPECT_EQ(offer.outcome, OfferOutcome::kChoose);
  // One bit for pawn 2, the only pawn that can play, even though the seat is still asked to
  // choose.
  EXPECT_EQ(offer.playable, 1u << 2);
  EXPECT_EQ(botOffer.outcome, OfferOutcome::kAutoMoved);
  EXPECT_EQ(autoMove.pawn, 2);
  EXPECT_EQ(autoMove.toIndex, 24);
  // Both bit sets stay 0 although a pawn walked from 20 to 24. Code that uses this form must not
  // read markers or `canmove` afterwards.
  EXPECT_EQ(bot.canmoveBits, 0);
  EXPECT_EQ(bot.highlightedBits, 0);
}

TEST(OfferTest, RefreshIgnoresSeatsOutsideTheBoard) {
  // The pawn at 53 cannot walk 5, since 58 is past the end. The position therefore holds a blocked
  // pawn, and the whole state is compared to show that seats 0 and 5 touch nothing.
  MatchState state = Positions().OnBoard(1, 0, 53).Thrown(1, 5).state();
  const MatchState before = state;
  offpawnifcantmove(state, 0);
  offpawnifcantmove(state, 5);
  EXPECT_EQ(state, before);
}

}  // namespace
}  // namespace rules
