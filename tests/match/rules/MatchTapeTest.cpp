// The match tape's text: what is written reads back the same, and malformed text is refused with
// the line and the reason.
#include <gtest/gtest.h>

#include "match/rules/MatchTape.h"
#include "support/NamedCase.h"

namespace rules {
namespace {

// Sets each field the tests compare, with the edges the text must carry: the largest 64-bit seed,
// more than one computer seat, and throws in the four combinations of with or without a pawn and
// forced or not.
MatchTape EveryKindOfLine() {
  return {.players = 4,
          .mode = MatchMode::kComputer,
          .computerSeats = {2, 3},
          .opponent = 3,
          .bet = 2500,
          .seed = 18446744073709551615ULL,
          .throws = {{.seat = 1, .face = 6, .pawn = 0},
                     {.seat = 1, .face = 2, .pawn = -1},
                     {.seat = 2, .face = 5, .pawn = 3, .forced = true},
                     {.seat = 3, .face = 1, .pawn = -1, .forced = true}}};
}

TEST(MatchTapeText, WhatIsWrittenReadsBackTheSame) {
  // The default tape covers the opposite end, where there are no computer seats and no throws to
  // write.
  for (const MatchTape& tape : {EveryKindOfLine(), MatchTape{}}) {
    const TapeReading reading = ReadTape(WriteTape(tape));
    // The tape is dereferenced on the next line, so a failed reading has to end the test here and
    // show its reason.
    ASSERT_TRUE(reading.tape) << reading.error;
    EXPECT_EQ(*reading.tape, tape);
  }
}

TEST(MatchTapeText, ReadsAsAPersonWouldWriteIt) {
  // The text has no line break after its last throw, and the reader must still take that throw.
  const TapeReading reading = ReadTape(
      "pawnvale match tape 1\nplayers 2\nmode online\ncomputer -\nopponent 17\nbet 250\n"
      "seed 42\nthrows\n1 6 0\n3 4 -\n1 2 0 forced");
  ASSERT_TRUE(reading.tape) << reading.error;
  EXPECT_EQ(reading.tape->mode, MatchMode::kOnline);
  // A "-" means an empty list of seats, which is different from a line with nothing after
  // "computer"; the table below has that one refused.
  EXPECT_TRUE(reading.tape->computerSeats.empty());
  EXPECT_EQ(reading.tape->opponent, 17);
  EXPECT_EQ(reading.tape->seed, 42u);
  // The "-" in a throw reads as pawn -1, and a throw without a mark at its end reads as not
  // forced.
  const std::vector<PlayedThrow> throws = {{.seat = 1, .face = 6, .pawn = 0},
                                           {.seat = 3, .face = 4, .pawn = -1},
                                           {.seat = 1, .face = 2, .pawn = 0, .forced = true}};
  EXPECT_EQ(reading.tape->throws, throws);
}

struct MalformedCase : testsupport::NamedCase {
  std::string text;
  std::string error;
};

class MalformedTape : public ::testing::TestWithParam<MalformedCase> {};

// Malformed text gives no tape at all, not the part read up to the bad line. The error is compared
// in full, line number included, so a change of wording in the reader has to be made in the table
// too.
TEST_P(MalformedTape, IsRefusedWithTheLineAndTheReason) {
  const TapeReading reading = ReadTape(GetParam().text);
  EXPECT_FALSE(reading.tape);
  EXPECT_EQ(reading.error, GetParam().error);
}

constexpr const char* kHead = "pawnvale match tape 1\nplayers 2\nmode local\n";
constexpr const char* kFigures = "computer -\nopponent 0\nbet 0\nseed 1\nthrows\n";

// One side has to be a `std::string`, since two `const char*` cannot be joined with `+`.
std::string Tape(std::string rest) { return kHead + std::string(kFigures) + rest; }

// Each text has one fault, placed after lines that read well, so the expected line number shows
// where reading stopped. Numbers are tried just past their limits: 5 players, face 7, pawn 4, and
// a seed of 18446744073709551616, one more than 64 bits hold. A blank line among the throws counts
// as a malformed throw and is not skipped.
INSTANTIATE_TEST_SUITE_P(
    Texts, MalformedTape,
    ::testing::Values(
        MalformedCase{"Empty", "", "line 1: \"pawnvale match tape 1\" expected"},
        MalformedCase{"OtherVersion", "pawnvale match tape 2\n",
                      "line 1: \"pawnvale match tape 1\" expected"},
        MalformedCase{"CutShort", kHead, "line 4: \"computer\" expected"},
        MalformedCase{"FiguresOutOfOrder", "pawnvale match tape 1\nmode local\nplayers 2\n",
                      "line 2: \"players\" expected"},
        MalformedCase{"FivePlayers", "pawnvale match tape 1\nplayers 5\n",
                      "line 2: \"players\" takes one whole number from 2 to 4"},
        MalformedCase{"PlayersNotANumber", "pawnvale match tape 1\nplayers two\n",
                      "line 2: \"players\" takes one whole number from 2 to 4"},
        MalformedCase{"UnknownMode", "pawnvale match tape 1\nplayers 2\nmode network\n",
                      "line 3: \"mode\" is one of local, computer, online"},
        MalformedCase{"ComputerSeatsRepeated", kHead + std::string("computer 3 3\n"),
                      "line 4: \"computer\" lists seats 1 to 4 in rising order"},
        MalformedCase{"ComputerSeatFive", kHead + std::string("computer 5\n"),
                      "line 4: \"computer\" lists seats 1 to 4 in rising order"},
        MalformedCase{"ComputerLineEmpty", kHead + std::string("computer\n"),
                      "line 4: \"computer\" lists seats, or \"-\" for none"},
        MalformedCase{"NegativeBet", kHead + std::string("computer -\nopponent 0\nbet -5\n"),
                      "line 6: \"bet\" takes one whole number from 0 to 2147483647"},
        MalformedCase{"SeedPastSixtyFourBits",
                      kHead + std::string("computer -\nopponent 0\nbet 0\nseed "
                                          "18446744073709551616\n"),
                      "line 7: \"seed\" takes one whole number from 0 to 18446744073709551615"},
        MalformedCase{"FaceSeven", Tape("1 7 0\n"),
                      "line 9: a throw is \"seat face pawn\", pawn 0 to 3 or \"-\""},
        MalformedCase{"PawnFour", Tape("1 6 0\n1 6 4\n"),
                      "line 10: a throw is \"seat face pawn\", pawn 0 to 3 or \"-\""},
        MalformedCase{"SeatMissing", Tape("6 0\n"),
                      "line 9: a throw is \"seat face pawn\", pawn 0 to 3 or \"-\""},
        MalformedCase{"UnknownMark", Tape("1 6 0 drawn\n"),
                      "line 9: a throw ends with \"forced\" or nothing"},
        MalformedCase{"BlankLineAmongThrows", Tape("1 6 0\n\n1 6 0\n"),
                      "line 10: a throw is \"seat face pawn\", pawn 0 to 3 or \"-\""}),
    testsupport::CaseName{});

}  // namespace
}  // namespace rules
