// The real program killed with SIGKILL in the middle of a local match: the kept match holds its
// last move, and the next start resumes it there.
#include <gtest/gtest.h>

#include <csignal>

#include "engine/PreferenceStore.h"
#include "match/OfflineGameController.h"
#include "match/rules/MatchReplay.h"
#include "record/PrefKeys.h"
#include "support/Files.h"
#include "support/GameHarness.h"
#include "support/Program.h"

namespace {

using testsupport::WriteFile;

// Two sixes bring pawn 0 out and on, a five walks it by itself; the last line only logs, as the
// sign that every move is made.
constexpr const char* kPlayThreeThrows = R"(next-throws 6 6 5
tap Seat1/Dice
wait 1
tap Pawn_1/0
wait 1.5
tap Seat1/Dice
wait 1
tap Pawn_1/0
wait 1.5
tap Seat1/Dice
wait 2
next-throws 4
wait 86400
)";
constexpr const char* kAllMovesMade = "the next 1 throws are forced: 4";

class KilledMatchTest : public testsupport::GameHarness {};

TEST_F(KilledMatchTest, AKilledProgramsMatchResumesAtItsLastMove) {
  const auto script = dataDir_ / "play.script";
  WriteFile(script, kPlayThreeThrows);
  testsupport::ProgramSetup killer;
  killer.signal = SIGKILL;
  killer.readyFile = dataDir_ / "pawnvale.log";
  killer.readyText = kAllMovesMade;
  const auto run = testsupport::RunGame(
      {"--headless", "--data-dir", dataDir_.path().string(), "--start-scene", "GameOffline",
       "--session", "playercount=2", "--script", script.string()},
      killer);
  ASSERT_EQ(run.exitCode, -1) << "the program was killed: " << run.output;

  {
    auto store = engine::PreferenceStore::Open(dataDir_.path()).store;
    ASSERT_TRUE(store);
    const rules::TapeReading kept = rules::ReadTape(store->GetString(record::kKeptMatch.name));
    ASSERT_TRUE(kept.tape) << kept.error;
    const std::vector<rules::PlayedThrow> throws = {
        {.seat = 1, .face = 6, .pawn = 0, .forced = true},
        {.seat = 1, .face = 6, .pawn = 0, .forced = true},
        {.seat = 1, .face = 5, .pawn = 0, .forced = true}};
    EXPECT_EQ(kept.tape->throws, throws);
  }

  app::GameOptions options = HeadlessOptions("Splash");
  BootWith(options);
  Advance(30);
  if (IsActive("InterstitialPanel/CloseAdButton")) Tap("InterstitialPanel/CloseAdButton");
  Tap("ResumePanel/ResumeButton");
  Advance(15);
  ASSERT_EQ(ActiveScene(), "GameOffline");
  const auto* match = game_->engine().scenes.FindObjectOfType<OfflineGameController>();
  ASSERT_NE(match, nullptr);
  EXPECT_EQ(match->throws(), 3);
  EXPECT_EQ(match->state().Pawn(1, 0).TotalStepsCount, 11);
  EXPECT_EQ(match->state().PlayerTurnNum, 3);
  EXPECT_TRUE(match->Dice[2]->interactable);
}

}  // namespace
