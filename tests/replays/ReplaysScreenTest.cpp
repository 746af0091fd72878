// The replays list on the home screen: the kept matches newest first, told by kind, players and
// winner; a damaged entry is refused, a good one opens its replay; a missing or damaged file
// leaves a message, and a damaged one is kept aside.
#include <gtest/gtest.h>

#include "match/rules/MatchReplay.h"
#include "menu/MenuHarness.h"
#include "replays/PlayedMatches.h"
#include "replays/ReplayFile.h"
#include "replays/SavedMatch.h"
#include "support/Files.h"

namespace {

// Builds the text of a kept match whose winner agrees with its tape. The initialisers run in the
// order written, so the tape is replayed for the winner before the last one moves it away; moving
// it earlier would leave nothing to replay.
std::string Saved(rules::MatchTape tape) {
  replays::SavedMatch match{.finishedAt = 1'798'113'000,
                            .player = "Zoë",
                            .winner = rules::ReplayTape(tape).state.winner,
                            .values = {},
                            .tape = std::move(tape)};
  return replays::WriteSavedMatch(match);
}

class ReplaysScreenTest : public testsupport::MenuHarness {
 protected:
  std::filesystem::path File() { return dataDir_.path() / "Replays.json"; }

  // Boots the menu itself, so a test must put its replays file in place before calling this.
  void OpenList() {
    BootMenu();
    Tap("ReplaysButton");
    Advance(1);
    ASSERT_TRUE(IsActive("ReplaysPanel"));
  }

  std::string Cell(int row, const std::string& cell) {
    return Text("ReplaysPanel/List/Content/Row" + std::to_string(row) + "/" + cell);
  }
};

TEST_F(ReplaysScreenTest, ListsTheKeptMatchesNewestFirstAndRefusesADamagedOne) {
  rules::MatchTape computer = testsupport::PlayedTape(2, 5, rules::MatchMode::kComputer);
  computer.opponent = 2;
  std::string damaged = Saved(testsupport::PlayedTape(3, 6));
  // Swaps the seat count for another of the same length, so the entry is still ordinary text that
  // the file accepts. The fault shows only when the entry is read: a tape played by three now
  // claims two.
  damaged.replace(damaged.find("players 3"), 9, "players 2");
  const replays::ReplayFile file(File());
  // Appended oldest first, so the rows come out reversed: the computer match is Row0, the damaged
  // one Row1 and the match of four Row2.
  ASSERT_TRUE(file.Append(Saved(testsupport::PlayedTape(4, 4))).written);
  ASSERT_TRUE(file.Append(damaged).written);
  ASSERT_TRUE(file.Append(Saved(computer)).written);
  OpenList();

  EXPECT_FALSE(IsActive("ReplaysPanel/Message"));
  EXPECT_EQ(Cell(0, "Kind"), "Vs Computer");
  EXPECT_EQ(Cell(0, "Players"), "Zoë vs Captain Cog");
  EXPECT_EQ(Cell(1, "Players"), "This replay is damaged and cannot be played");
  EXPECT_EQ(Cell(2, "Kind"), "Pass & Play, 4 players");
  EXPECT_EQ(Cell(2, "Players"), "Zoë, Player 2, Player 3, Player 4");
  // With a start position of 0, rfind matches only at the beginning, so this checks the prefix and
  // leaves the winner's name open.
  EXPECT_EQ(Cell(2, "Winner").rfind("Winner: ", 0), 0u);

  Tap("ReplaysPanel/List/Content/Row1");
  // Waits as long as a good replay needs to reach its match, so a scene change set off by the
  // damaged row would show.
  Advance(kMatchStart);
  EXPECT_EQ(ActiveScene(), "Launcher");
  EXPECT_FALSE(Session().replay);

  Tap("ReplaysPanel/List/Content/Row0");
  // Checked before time advances: the tap itself fills the session that the match scene then
  // starts from.
  EXPECT_TRUE(Session().replay);
  EXPECT_TRUE(Session().isbot);
  EXPECT_EQ(Session().botSelectedNum, 2);
  Advance(kMatchStart);
  EXPECT_EQ(ActiveScene(), "GameOffline");
  EXPECT_TRUE(IsActive("ReplayPanel"));
  // A match of two is played from seats 1 and 3, so the opponent's name stands at seat 3.
  EXPECT_EQ(Text("Seat3/Name"), "Captain Cog");
}

TEST_F(ReplaysScreenTest, NoFileIsAnEmptyListWithAWord) {
  OpenList();
  EXPECT_TRUE(IsActive("ReplaysPanel/Message"));
  EXPECT_EQ(Text("ReplaysPanel/Message"),
            "No replays yet. Your last 20 finished matches will be here.");
  // Looking at the list must not create the file.
  EXPECT_FALSE(std::filesystem::exists(File()));
}

TEST_F(ReplaysScreenTest, ADamagedFileIsSaidAndKeptAside) {
  // The JSON stops inside a string, so the file as a whole cannot be parsed, unlike a single bad
  // entry in a sound list.
  testsupport::WriteFile(File(), "{\"Replays\": [\"cut");
  OpenList();
  EXPECT_EQ(Text("ReplaysPanel/Message"),
            "The saved replays could not be read. They are kept as Replays.json.unreadable; "
            "the next finished match starts a new list.");
  EXPECT_EQ(testsupport::ReadFile(dataDir_.path() / "Replays.json.unreadable"),
            "{\"Replays\": [\"cut");
}

}  // namespace
