// Rebuilding a match from its tape: every prefix of a played match gives the state, die and throw
// count the match had there, and a tape the rules refuse is refused with the reason.
#include <gtest/gtest.h>

#include <functional>

#include "match/rules/MatchReplay.h"
#include "match/rules/PlayedMatch.h"
#include "support/NamedCase.h"

namespace rules {
namespace {

using testing::PlayByPriority;
using testing::PlayedMatch;

// Replays each prefix from the start and compares it with the snapshot taken while the match was
// played. The die is compared as well as the board, since a replay that drew once too often could
// show the right board now and go wrong on the next throw.
TEST(MatchReplay, EveryPrefixOfAPlayedMatchIsTheMatchAsItStoodThere) {
  for (int players = 2; players <= kSeats; ++players) {
    const PlayedMatch played = PlayByPriority(players, 1000 + players);
    // Guards the loop below against passing on a match too short to reach captures, arrivals and
    // the win.
    ASSERT_GT(played.states.size(), 50u);
    // A prefix of zero throws is valid and gives the starting position, not an error.
    const ReplayedMatch none = ReplayTape(played.tape, 0);
    ASSERT_TRUE(none.ok()) << none.error;
    EXPECT_EQ(none.state, *MatchState::New(players));
    EXPECT_EQ(none.throws(), 0);
    for (size_t throws = 1; throws <= played.states.size(); ++throws) {
      const ReplayedMatch replayed = ReplayTape(played.tape, throws);
      ASSERT_TRUE(replayed.ok()) << replayed.error;
      // `states` and `dice` count from 0, so the entry at `throws - 1` is the match after `throws`
      // throws: after the first throw it is entry 0.
      ASSERT_EQ(replayed.state, played.states[throws - 1]) << players << " players, " << throws;
      ASSERT_EQ(replayed.die, played.dice[throws - 1]) << players << " players, " << throws;
      ASSERT_EQ(replayed.throws(), static_cast<int>(throws));
    }
    // Without a count the whole tape is replayed, and only there must a winner be set.
    const ReplayedMatch whole = ReplayTape(played.tape);
    EXPECT_NE(whole.state.winner, 0);
    EXPECT_EQ(whole.history, played.tape.throws);
  }
}

TEST(MatchReplay, ForcedFacesDrawNothingFromTheDie) {
  const MatchTape tape = {.players = 2,
                          .seed = 5,
                          .throws = {{.seat = 1, .face = 6, .pawn = 0, .forced = true},
                                     {.seat = 1, .face = 6, .pawn = 1, .forced = true}}};
  // Both faces are marked forced, so the replay takes them from the tape and does not check them
  // against seed 5.
  const ReplayedMatch replayed = ReplayTape(tape);
  ASSERT_TRUE(replayed.ok()) << replayed.error;
  MatchDie fresh;
  fresh.Seed(5);
  // Equality with a die that was seeded but never thrown proves that no draw took place. A forced
  // throw that used up a draw would shift each later face of the match.
  EXPECT_EQ(replayed.die, fresh);
  EXPECT_TRUE(replayed.state.Pawn(1, 0).canmove);
  EXPECT_FALSE(replayed.state.Pawn(1, 1).ishome);
  EXPECT_EQ(replayed.state.PlayerTurnNum, 1) << "a six throws again";
}

// Only the last throw of a tape may lack its move. What happens then depends on the position: a
// real choice is left open, while a move the rules make by themselves is carried out.
TEST(MatchReplay, ALastThrowWithoutItsMoveWaitsAsTheMatchDid) {
  // Two pawns out on sixes, then a 3: the seat chooses which pawn walks.
  MatchTape tape = {.players = 2,
                    .throws = {{.seat = 1, .face = 6, .pawn = 0, .forced = true},
                               {.seat = 1, .face = 6, .pawn = 1, .forced = true},
                               {.seat = 1, .face = 3, .pawn = -1, .forced = true}}};
  const ReplayedMatch waiting = ReplayTape(tape);
  ASSERT_TRUE(waiting.ok()) << waiting.error;
  EXPECT_EQ(waiting.state.phase, Phase::kAwaitMove);
  EXPECT_EQ(waiting.state.steps, 3);
  // Bits 0 and 1 stand for pawns 0 and 1. Pawns 2 and 3 are still in the yard and a 3 does not
  // bring them out.
  EXPECT_EQ(PlayablePawns(waiting.state, 1), 0b11u);

  // One pawn out, then a 3 recorded before its offer ran: the offer's automatic move is made.
  tape.throws.erase(tape.throws.begin() + 1);
  const ReplayedMatch automatic = ReplayTape(tape);
  ASSERT_TRUE(automatic.ok()) << automatic.error;
  // The tape had -1 here; the history holds the pawn that really moved, so it can differ from the
  // tape in its last entry.
  EXPECT_EQ(automatic.history.back().pawn, 0);
  // The six put pawn 0 on index 0 and the 3 walked it on: 0 + 3 = 3.
  EXPECT_EQ(automatic.state.TotalStepsCount[PawnIndexNum(1, 0)], 3);
  // With two players the seats in play are 1 and 3, so the turn goes from 1 straight to 3.
  EXPECT_EQ(automatic.state.PlayerTurnNum, 3);
}

struct DamagedCase : testsupport::NamedCase {
  // A builder instead of a finished tape, called when the test runs.
  std::function<MatchTape()> tape;
  size_t throws;
  std::string error;
  int kept;  // throws replayed before the refused one
};

class DamagedTape : public ::testing::TestWithParam<DamagedCase> {};

TEST_P(DamagedTape, IsRefusedWithTheReasonAndTheMatchBeforeIt) {
  const DamagedCase& c = GetParam();
  const MatchTape tape = c.tape();
  const ReplayedMatch replayed = ReplayTape(tape, c.throws);
  EXPECT_EQ(replayed.error, c.error);
  // The count has to hold first, since the comparison below replays exactly that many throws of
  // the same tape.
  ASSERT_EQ(replayed.throws(), c.kept);
  if (c.kept > 0) {
    // The part before the refused throw must be usable by itself, equal to a replay that was asked
    // to stop there.
    EXPECT_EQ(replayed.state, ReplayTape(tape, c.kept).state);
  }
}

// Forced throws skip the comparison with the die, so the table can pick the faces that lead to the
// position it needs.
PlayedThrow Forced(int seat, int face, int pawn) {
  return {.seat = seat, .face = face, .pawn = pawn, .forced = true};
}

// The seed stays at its default, because the callers pass only forced throws and nothing is drawn.
MatchTape Local(std::vector<PlayedThrow> throws) {
  return {.players = 2, .throws = std::move(throws)};
}

// Plays the match anew on each call. The expected texts below read faces from one call while the
// tape comes from another, so they rely on seed 77 giving the same match each time.
MatchTape Played() { return PlayByPriority(2, 77).tape; }

// Damages the first throw of a played tape, whose faces are checked against the die. The rest
// stays intact, so the replay has to stop at throw 1 with nothing kept.
MatchTape WithFirstThrow(const std::function<void(PlayedThrow&)>& damage) {
  MatchTape tape = Played();
  damage(tape.throws.front());
  return tape;
}

INSTANTIATE_TEST_SUITE_P(
    Tapes, DamagedTape,
    ::testing::Values(
        DamagedCase{"FivePlayers", [] { return MatchTape{.players = 5}; }, kWholeTape,
                    "5 players: a match has 2, 3 or 4", 0},
        DamagedCase{"ComputerSeatNotInPlay",
                    [] { return MatchTape{.players = 2, .computerSeats = {2}}; }, kWholeTape,
                    "computer seat 2 is not in play with 2 players", 0},
        DamagedCase{"MoreThrowsThanTheTapeHas", [] { return Local({Forced(1, 3, -1)}); }, 2,
                    "2 throws asked for, the tape has 1", 0},
        DamagedCase{
            "SeatNotToAct",
            [] { return WithFirstThrow([](PlayedThrow& first) { first.seat = 3; }); }, kWholeTape,
            "throw 1 (seat 3, " + std::to_string(Played().throws[0].face) + "): seat 1 is to act",
            0},
        DamagedCase{"FaceOffTheDie",
                    [] {
                      // Gives a valid face that is never the original: 3 becomes 4, and 6 wraps
                      // round to 1. The refusal then comes from the die and not from a range
                      // check.
                      return WithFirstThrow(
                          [](PlayedThrow& first) { first.face = first.face % 6 + 1; });
                    },
                    kWholeTape,
                    "throw 1 (seat 1, " + std::to_string(Played().throws[0].face % 6 + 1) +
                        "): the die gives " + std::to_string(Played().throws[0].face) + " here",
                    0},
        DamagedCase{"PawnThatCannotMove",
                    [] {
                      // The two sixes bring out pawns 0 and 1. Pawn 2 is still in the yard, so the
                      // 3 cannot move it and two throws are kept.
                      return Local({Forced(1, 6, 0), Forced(1, 6, 1), Forced(1, 3, 2)});
                    },
                    kWholeTape, "throw 3 (seat 1, 3): pawn 2 cannot move", 2},
        DamagedCase{"MoveWhereNothingMayMove", [] { return Local({Forced(1, 3, 0)}); }, kWholeTape,
                    "throw 1 (seat 1, 3): nothing may move, the tape moves pawn 0", 0},
        DamagedCase{"OtherPawnThanTheAutomaticMove",
                    [] {
                      // With only pawn 0 out, the 3 moves it without a choice, so a tape that
                      // names pawn 1 contradicts the rules.
                      return Local({Forced(1, 6, 0), Forced(1, 3, 1)});
                    },
                    kWholeTape,
                    "throw 2 (seat 1, 3): the rules move pawn 0 by themselves, the tape has 1", 1},
        DamagedCase{"AutomaticMoveMissingMidTape",
                    [] {
                      // The missing move of throw 2 would be accepted at the end of a tape. The
                      // third throw after it turns the gap into an error.
                      return Local({Forced(1, 6, 0), Forced(1, 3, -1), Forced(3, 2, -1)});
                    },
                    kWholeTape,
                    "throw 2 (seat 1, 3): the rules move pawn 0 by themselves, the tape has none",
                    1},
        DamagedCase{"ChoiceMissingMidTape",
                    [] {
                      // On the second six pawn 0 can walk and the yard pawns can leave, so the
                      // rules cannot fill in the missing choice.
                      return Local({Forced(1, 6, 0), Forced(1, 6, -1), Forced(1, 2, 0)});
                    },
                    kWholeTape, "throw 2 (seat 1, 6): a pawn is to be chosen, the tape has none",
                    1}),
    testsupport::CaseName{});

TEST(MatchReplay, AThrowAfterTheWinIsRefused) {
  MatchTape tape = Played();
  const ReplayedMatch won = ReplayTape(tape);
  ASSERT_NE(won.state.winner, 0);
  tape.throws.push_back(Forced(1, 6, 0));
  const ReplayedMatch replayed = ReplayTape(tape);
  // The size is read after the push, so it is the number, counted from 1, of the added throw.
  EXPECT_EQ(replayed.error, "throw " + std::to_string(tape.throws.size()) +
                                " (seat 1, 6) comes after seat " +
                                std::to_string(won.state.winner) + " has won");
  // The refused throw must leave no trace on the finished match.
  EXPECT_EQ(replayed.state, won.state);
}

}  // namespace
}  // namespace rules
