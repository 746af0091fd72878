// The throw history panel in the match scene, in virtual time: it shows the match's own record
// of throws and counts, opens by its button and the H key (never while the chat field has the
// keyboard), shows the die's fingerprint from the start and its seed at the end, and the seed it
// shows gives, through `pawnvale-sim --verify`, exactly the throws the die made.
#include <fmt/format.h>
#include <gtest/gtest.h>

#include <array>
#include <sstream>
#include <string>
#include <string_view>
#include <vector>

#include "engine/TextField.h"
#include "match/rules/MatchDie.h"
#include "matchscreen/MatchScreenFixture.h"
#include "support/Program.h"

namespace {

// Plays matches and compares the history panel's texts with the match's own record, where each
// throw has its seat, face, pawn and a mark if it was forced. Forced throws are put in by the test
// and do not come from the die, so they appear as "forced", while the die's own are numbered
// separately from 1. The texts can be read while the panel is closed. The last test hands the seed
// from the finish panel to the simulator program and expects the same faces back.
constexpr const char* kLocalFour = "playercount=4";
constexpr const char* kPanel = "ThrowHistoryPanel";
// Seats count from 1, so a seat's name is at index seat - 1.
constexpr std::array<const char*, 4> kSeatNames = {"Yellow", "Green", "Red", "Blue"};

class ThrowHistoryTest : public testsupport::MatchScreenFixture {
 protected:
  // Plays the computer's moves for every seat until the match has `throws` throws or ends, then
  // stops the clock, so the panel and the record are read at the same moment.
  void PlayUntil(int throws) {
    // The limit of 2000 steps ends the loop if a match gets stuck. A step may bring more than one
    // throw, so `throws` is a minimum and not an exact count.
    for (int step = 0; step < 2000 && Match().throws() < throws && State().winner == 0; ++step)
      Advance(0.5);
    Gui().Pause();
    Frame();
  }

  void PlayToTheEnd() {
    // At most 120 minutes of virtual time. The ASSERT below leaves only this helper, so the
    // calling test still runs on after a failure.
    for (int minute = 0; minute < 120 && State().winner == 0; ++minute) Advance(60);
    ASSERT_NE(State().winner, 0);
    Frame();
  }

  static std::string InPanel(std::string_view part) { return fmt::format("{}/{}", kPanel, part); }

  // Row 0 is the newest throw.
  std::string RowText(size_t row, const char* part) {
    return Text(fmt::format("{}/Throws/Content/Throw{}/{}", kPanel, row, part));
  }

  // The faces in the order they were thrown, without the forced ones, which the seed cannot
  // reproduce.
  std::vector<int> DieFaces() {
    std::vector<int> faces;
    for (const rules::PlayedThrow& played : Match().history())
      if (!played.forced) faces.push_back(played.face);
    return faces;
  }
};

TEST_F(ThrowHistoryTest, ListsTheMatchsRecordNewestFirstWithItsCounts) {
  BootMatch(kLocalFour, true);
  // Forced throws are used up first, so they are the three oldest entries and end up in the bottom
  // rows.
  ASSERT_TRUE(Match().ForceNextThrows({6, 6, 2}));
  PlayUntil(30);
  Type("h");
  ASSERT_TRUE(IsActive(kPanel));

  // A reference to the live record: it grows when the match goes on further down.
  const std::vector<rules::PlayedThrow>& history = Match().history();
  ASSERT_GE(history.size(), 30u);
  std::array<std::array<int, 6>, rules::kSeats> counts{};
  int dieThrows = 0;
  std::vector<std::string> sources;
  for (const rules::PlayedThrow& played : history) {
    ++counts[played.seat - 1][played.face - 1];
    // The counter moves only for throws of the die. After the forced 6, 6 and 2, the fourth throw
    // is "die #1".
    sources.push_back(played.forced ? "forced" : fmt::format("die #{}", ++dieThrows));
  }
  for (size_t row = 0; row < history.size(); ++row) {
    // The record runs oldest first and the panel newest first. With 30 throws, row 0 is index 29
    // and reads "#30".
    const size_t index = history.size() - 1 - row;
    const rules::PlayedThrow& played = history[index];
    EXPECT_EQ(RowText(row, "Number"), fmt::format("#{}", index + 1)) << row;
    EXPECT_EQ(RowText(row, "Seat"), kSeatNames[played.seat - 1]) << row;
    EXPECT_EQ(RowText(row, "Source"), sources[index]) << row;
    // Pawns are stored from 0 and shown from 1; a negative pawn means that the throw moved
    // nothing.
    EXPECT_EQ(RowText(row, "Pawn"),
              played.pawn >= 0 ? fmt::format("pawn {}", played.pawn + 1) : "no move")
        << row;
  }
  EXPECT_EQ(RowText(history.size() - 1, "Source"), "forced");
  EXPECT_EQ(RowText(history.size() - 4, "Source"), "die #1");
  for (int seat = 1; seat <= rules::kSeats; ++seat) {
    int total = 0;
    for (int face = 1; face <= 6; ++face) {
      const std::string cell = fmt::format("{}/Seat{}Counts/Face{}", kPanel, seat, face);
      EXPECT_EQ(Text(cell), std::to_string(counts[seat - 1][face - 1])) << cell;
      total += counts[seat - 1][face - 1];
    }
    EXPECT_EQ(Text(fmt::format("{}/Seat{}Counts/Total", kPanel, seat)), std::to_string(total));
  }
  EXPECT_EQ(Text(InPanel("MatchCounts/Total")), std::to_string(history.size()));

  // Open, it follows the match as it goes on.
  Gui().Resume();
  // The target is worked out before play resumes, so it means five throws more than the rows
  // checked above.
  PlayUntil(static_cast<int>(history.size()) + 5);
  EXPECT_EQ(RowText(0, "Number"), fmt::format("#{}", Match().history().size()));
}

TEST_F(ThrowHistoryTest, ButtonAndHOpenItAndTheBackKeyClosesIt) {
  BootMatch(kLocalTwo);
  EXPECT_TRUE(IsActive("ThrowHistoryButton"));
  Tap("ThrowHistoryButton");
  EXPECT_TRUE(IsActive(kPanel));
  // Nothing has been thrown yet, so the panel shows its empty note.
  EXPECT_TRUE(IsActive(InPanel("Throws/Empty")));
  Tap(InPanel("CloseButton"));
  EXPECT_FALSE(IsActive(kPanel));
  Type("H");
  EXPECT_TRUE(IsActive(kPanel));
  Type("h");
  EXPECT_FALSE(IsActive(kPanel));
  Type("h");
  Back();
  EXPECT_FALSE(IsActive(kPanel));
}

TEST_F(ThrowHistoryTest, HIsTheChatFieldsLetterWhileTheFieldHasTheKeyboard) {
  BootMatch(kOnline);
  Tap("Textchatbtn");
  // The chat field gets the keyboard from this tap, so the letter typed next belongs to it.
  Tap("TextChatPanel/InputField");
  Type("h");
  EXPECT_FALSE(IsActive(kPanel));
  auto* field = game_->engine().scenes.FindObjectOfType<engine::TextField>();
  ASSERT_NE(field, nullptr);
  EXPECT_EQ(field->text(), "h");
  // With the chat closed nothing has the keyboard, and H opens the history.
  Tap("Textchatbtn");
  Type("h");
  EXPECT_TRUE(IsActive(kPanel));
}

TEST_F(ThrowHistoryTest, TheFingerprintShowsFromTheStartAndTheSeedOnlyAtTheEnd) {
  BootMatch(kComputer);
  const uint64_t seed = Match().seed();
  const std::string fingerprint = fmt::format("Dice fingerprint {}", rules::SeedFingerprint(seed));
  EXPECT_EQ(Text("PausePanel/Fingerprint"), fingerprint);
  EXPECT_EQ(Text(InPanel("Fingerprint")), fingerprint);
  // Looks for the seed's digits anywhere in the text, so the label may word its placeholder
  // freely.
  EXPECT_EQ(Text(InPanel("Seed")).find(std::to_string(seed)), std::string::npos);
  EXPECT_EQ(Text("FinishPanelOffline/Seed"), "");

  WinWith(1);
  // One more frame, so that the labels have caught up with the end of the match before they are
  // read.
  Frame();
  EXPECT_TRUE(IsActive("FinishPanelOffline"));
  EXPECT_EQ(Text("FinishPanelOffline/Seed"), fmt::format("Dice seed {}", seed));
  EXPECT_EQ(Text(InPanel("Seed")), fmt::format("Dice seed {}", seed));
}

TEST_F(ThrowHistoryTest, VerifyGivesTheThrowsOfTheSeedTheFinishPanelShows) {
  BootMatch(kLocalFour, true);
  // Forced throws are mixed in on purpose: the seed must still give the die's throws, as if the
  // forced ones had not been there.
  ASSERT_TRUE(Match().ForceNextThrows({6, 6, 3}));
  PlayToTheEnd();
  const std::string shown = Text("FinishPanelOffline/Seed");
  ASSERT_TRUE(shown.starts_with("Dice seed ")) << shown;
  // The seed is taken from the text a player would read, not from the match, so a wrongly
  // displayed seed fails the test.
  const std::string seed = shown.substr(std::string("Dice seed ").size());
  const std::vector<int> thrown = DieFaces();
  // Three entries more than the die made: all the forced throws were played, and nothing else is
  // missing.
  ASSERT_EQ(thrown.size() + 3, Match().history().size());

  const testsupport::ProgramRun run =
      testsupport::RunSim({"--verify", seed, "--throws", std::to_string(thrown.size())});
  ASSERT_EQ(run.exitCode, 0) << run.output;
  std::istringstream lines(run.output);
  std::string line;
  std::vector<int> printed;
  std::string fingerprint;
  // Picks two things out of the output. The fingerprint follows a prefix of 13 characters. Faces
  // stand on indented lines after the first ": ", so "  1: 4 6 2" would add 4, 6 and 2; other
  // lines are passed over.
  while (std::getline(lines, line)) {
    if (line.starts_with("fingerprint: ")) fingerprint = line.substr(13);
    const size_t colon = line.find(": ");
    if (line.starts_with(" ") && colon != std::string::npos) {
      std::istringstream faces(line.substr(colon + 2));
      for (int face; faces >> face;) printed.push_back(face);
    }
  }
  EXPECT_EQ(printed, thrown);
  // The fingerprint shown during the match must be the one the simulator works out from the seed,
  // which ties the two together.
  EXPECT_EQ(Text("PausePanel/Fingerprint"), fmt::format("Dice fingerprint {}", fingerprint));
}

}  // namespace
