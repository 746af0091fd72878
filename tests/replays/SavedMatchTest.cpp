// A saved match's text reads back as written, and text that is damaged, or a match that does not
// replay to its saved end, is refused with the reason.
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <functional>
#include <string>

#include "match/rules/MatchReplay.h"
#include "replays/PlayedMatches.h"
#include "replays/SavedMatch.h"
#include "support/NamedCase.h"

namespace replays {
namespace {

using ::testing::HasSubstr;

// The sound match that the tests here start from. The winner is read off by replaying the tape, so
// the two agree, and the cases below count on each call giving the same winner. The name holds a
// space and a letter outside ASCII, so reading back also covers those.
SavedMatch OnlineMatch() {
  SavedMatch match{.finishedAt = 1'798'113'000,
                   .player = "Zoë Ann",
                   .values = {{"badgeOther", 5}, {"OtherPlayerRank", 22}},
                   .tape = testsupport::PlayedTape(2, 41, rules::MatchMode::kOnline)};
  match.tape.opponent = 17;
  match.tape.bet = 2500;
  match.winner = rules::ReplayTape(match.tape).state.winner;
  return match;
}

TEST(SavedMatchText, WhatIsWrittenReadsBackTheSame) {
  const SavedMatch match = OnlineMatch();
  const SavedMatchReading reading = ReadSavedMatch(WriteSavedMatch(match));
  // Stops here when the text was refused, since the next line dereferences the optional.
  ASSERT_TRUE(reading.match) << reading.error;
  EXPECT_EQ(*reading.match, match);
}

TEST(SavedMatchText, ANameIsKeptOnOneLine) {
  SavedMatch match = OnlineMatch();
  // The text gives each figure a line of its own, so a line break inside the name would split it;
  // it comes back as a space.
  match.player = "two\nlines";
  const SavedMatchReading reading = ReadSavedMatch(WriteSavedMatch(match));
  ASSERT_TRUE(reading.match) << reading.error;
  EXPECT_EQ(reading.match->player, "two lines");
}

// One way to spoil a sound text: `damage` edits it in place, and `error` is a part of the reason
// expected, not the whole of it.
struct DamagedCase : testsupport::NamedCase {
  std::function<void(std::string&)> damage;
  std::string error;
};

class DamagedSavedMatch : public ::testing::TestWithParam<DamagedCase> {};

TEST_P(DamagedSavedMatch, IsRefusedWithTheReason) {
  std::string text = WriteSavedMatch(OnlineMatch());
  GetParam().damage(text);
  const SavedMatchReading reading = ReadSavedMatch(text);
  EXPECT_FALSE(reading.match);
  EXPECT_THAT(reading.error, HasSubstr(GetParam().error));
}

// Changes the first occurrence only. When `from` is absent the assertion fails and returns before
// the replace, so a case cannot pass on text it never changed.
void Replace(std::string& text, const std::string& from, const std::string& to) {
  const size_t at = text.find(from);
  ASSERT_NE(at, std::string::npos) << from;
  text.replace(at, from.size(), to);
}

// The line of the first throw whose face the die drew, with another face.
void ChangeFirstThrowFace(std::string& text) {
  // "throws\n" is 7 characters long, so `at` is the start of the first throw's line, and the face
  // is the third character there.
  const size_t at = text.find("throws\n") + 7;
  // 3 becomes 4 and 6 goes round to 1, so the new face is still one a die has and the refusal must
  // come from comparing it with the draw.
  text[at + 2] = text[at + 2] == '6' ? '1' : static_cast<char>(text[at + 2] + 1);
}

void DropLastThrow(std::string& text) {
  // The final line break goes first, so that rfind finds the one before the last line: "a\nb\n"
  // becomes "a\nb", then "a\n".
  text.pop_back();
  text.erase(text.rfind('\n') + 1);
}

std::string Winner() { return std::to_string(OnlineMatch().winner); }
// A match of two uses seats 1 and 3, so the loser is whichever of these did not win.
std::string Loser() { return OnlineMatch().winner == 1 ? "3" : "1"; }

INSTANTIATE_TEST_SUITE_P(
    Texts, DamagedSavedMatch,
    ::testing::Values(
        DamagedCase{"Empty", [](std::string& text) { text.clear(); },
                    "\"pawnvale replay 1\" expected"},
        DamagedCase{"OtherVersion",
                    [](std::string& text) { Replace(text, "replay 1", "replay 2"); },
                    "\"pawnvale replay 1\" expected"},
        DamagedCase{"UnknownFigure",
                    [](std::string& text) { Replace(text, "player ", "colour red\nplayer "); },
                    "line 3: unknown figure \"colour\""},
        DamagedCase{"FigureTwice",
                    [](std::string& text) { Replace(text, "player ", "winner 1\nplayer "); },
                    "line 5: \"winner\" twice"},
        DamagedCase{"WinnerNotANumber",
                    [](std::string& text) { Replace(text, "winner " + Winner(), "winner one"); },
                    "line 4: a whole number expected"},
        DamagedCase{"ValueOfAnotherKey",
                    [](std::string& text) { Replace(text, "value badgeOther", "value Coins"); },
                    "\"value\" takes one of the opponent's keys and a number"},
        DamagedCase{"FigureMissing",
                    [](std::string& text) { Replace(text, "player Zoë Ann\n", ""); },
                    "a figure is missing"},
        DamagedCase{"TapeMissing", [](std::string& text) { text.erase(text.find("tape\n")); },
                    "the tape is missing"},
        DamagedCase{"TapeUnreadable",
                    [](std::string& text) { Replace(text, "players 2", "players 9"); },
                    "the tape after line 7: line 2: \"players\" takes one whole number"},
        DamagedCase{"FaceTheDieDoesNotGive", ChangeFirstThrowFace, "the die gives"},
        DamagedCase{"Unfinished", DropLastThrow, "the match on the tape is not finished"},
        DamagedCase{
            "AnotherWinner",
            [](std::string& text) { Replace(text, "winner " + Winner(), "winner " + Loser()); },
            "seat " + Winner() + " wins on the tape, the replay says seat " + Loser()}),
    testsupport::CaseName{});

}  // namespace
}  // namespace replays
