// Script lines that act on a running match: setting the die's next faces and pressing keys.
#include <gtest/gtest.h>

#include <string>

#include "app/ScriptRunner.h"
#include "match/MatchFixture.h"

namespace {

// Each test boots its own scene through the fixture, then hands a whole script to RunScript and
// compares the returned failure text, so an empty string means that the script passed.
class ScriptRunnerTest : public testsupport::MatchFixture {
 protected:
  // Runs the script a frame at a time until it ends; its failure, or "" when it passed.
  std::string RunScript(const std::string& text) {
    app::ParsedScript script = app::ParseScript(text);
    EXPECT_EQ(script.error, "");
    // The parse error has to be checked before this line, because the script is moved into the
    // runner here.
    app::ScriptRunner runner(std::move(script), "test.script", *game_);
    app::ScriptRunner::Status status = app::ScriptRunner::Status::Running;
    // The cap of 60 * 60 = 3600 frames turns a script that never ends into a failed expectation
    // below instead of a hanging test.
    for (int frame = 0; frame < 60 * 60 && status == app::ScriptRunner::Status::Running; ++frame) {
      // The runner acts before the frame is played, so what a command sets or presses is there for
      // that same frame, and the last command still gets its frame.
      status = runner.BeforeFrame();
      Frame();
    }
    EXPECT_NE(status, app::ScriptRunner::Status::Running);
    return runner.failure();
  }
};

TEST_F(ScriptRunnerTest, NextThrowsSetsTheMatchsFacesInOrderAndMarksThemForced) {
  BootMatch(kLocalTwo);
  EXPECT_EQ(RunScript("next-throws 6 6 3\n"
                      "tap Seat1/Dice\nwait 0.5\ntap Pawn_1/0\nwait 0.5\n"
                      "tap Seat1/Dice\nwait 0.5\ntap Pawn_1/0\nwait 0.5\n"
                      "tap Seat1/Dice\nwait 0.5\ntap Pawn_1/0\nwait 1\n"
                      "tap Seat3/Dice\nwait 0.5\n"),
            "");
  const std::vector<rules::PlayedThrow>& history = Match().history();
  ASSERT_EQ(history.size(), 4u);
  const std::vector<rules::PlayedThrow> forced = {
      {1, 6, 0, true}, {1, 6, 0, true}, {1, 3, 0, true}};
  EXPECT_EQ(std::vector<rules::PlayedThrow>(history.begin(), history.begin() + 3), forced);
  EXPECT_EQ(history[3].seat, 3);
  EXPECT_FALSE(history[3].forced) << "after the forced faces the die draws again";
  // The first 6 only brings the pawn out and adds no steps, so the count is 6 + 3 = 9.
  EXPECT_EQ(State().Pawn(1, 0).TotalStepsCount, 9);
}

TEST_F(ScriptRunnerTest, NextThrowsOutsideAMatchFailsWithItsLine) {
  Boot("Launcher");
  EXPECT_EQ(RunScript("wait 0.1\nnext-throws 6\n"),
            "test.script:2: next-throws 6: no match is running");
}

TEST_F(ScriptRunnerTest, KeyPressesGoThroughTheKeyboardPath) {
  BootMatch(kLocalTwo);
  EXPECT_EQ(RunScript("key a\nkey F11\nwait 0.1\nexpect-inactive PausePanel\n"
                      "key Escape\nwait 0.1\nexpect-active PausePanel\n"),
            "");
}

}  // namespace
