// Loading the replays list with a full file of 20 matches: reading the file, checking every
// saved match through the rules, building the rows, and drawing the frame that shows them.
#include <benchmark/benchmark.h>

#include "HeadlessGame.h"
#include "app/Driver.h"
#include "engine/Application.h"
#include "engine/Engine.h"
#include "match/rules/MatchReplay.h"
#include "replays/PlayedMatches.h"
#include "replays/ReplayFile.h"
#include "replays/ReplaysScreen.h"
#include "replays/SavedMatch.h"

namespace {

// Twenty finished matches of every kind, the file the list reads.
bool FillReplays() {
  // The path comes from the running application, so a game must already be booted; its data folder
  // is the temporary one HeadlessGame made.
  const replays::ReplayFile file(engine::App().persistentDataPath() /
                                 std::string(replays::ReplayFile::kFileName));
  constexpr rules::MatchMode kModes[] = {rules::MatchMode::kLocal, rules::MatchMode::kComputer,
                                         rules::MatchMode::kOnline};
  for (uint64_t match = 0; match < replays::ReplayFile::kKept; ++match) {
    // Modes take turns: matches 0, 3, 6 are local, 1, 4, 7 against the computer and 2, 5, 8
    // online.
    const rules::MatchMode mode = kModes[match % 3];
    const int players = mode == rules::MatchMode::kLocal ? 2 + static_cast<int>(match % 3) : 2;
    rules::MatchTape tape = testsupport::PlayedTape(players, 100 + match, mode);
    tape.opponent = mode == rules::MatchMode::kLocal ? 0 : 1;
    // The winner comes from replaying the tape, so the saved result agrees with its throws. This
    // has to happen before the tape is moved into the saved match below.
    const int winner = rules::ReplayTape(tape).state.winner;
    const replays::SavedMatch saved{.finishedAt = 1'798'113'000,
                                    .player = "Bench",
                                    .winner = winner,
                                    .values = {},
                                    .tape = std::move(tape)};
    // The first failed write gives up, and the caller then skips the benchmark rather than time a
    // shorter list.
    if (!file.Append(replays::WriteSavedMatch(saved)).written) return false;
  }
  return true;
}

void BM_ReplaysListLoad(benchmark::State& state) {
  bench::HeadlessGame headless(bench::LauncherOptions());
  const auto found = bench::HomeScreen(headless, state);
  if (!found) return;
  app::Driver& driver = *found;
  // The order matters: the file is filled before the tap that opens the list, and a failed fill
  // leaves the button untapped. Tap returns an error text, so empty means it worked.
  if (!FillReplays() || !driver.Tap("ReplaysButton").empty()) {
    state.SkipWithError("no replays list");
    return;
  }
  driver.Advance(1);
  auto* screen = headless.game()->engine().scenes.FindObjectOfType<replays::ReplaysScreen>();
  // Guards the measurement: with fewer rows than matches written, the loop would time a smaller
  // list than the benchmark claims.
  if (!screen || screen->rows() != replays::ReplayFile::kKept) {
    state.SkipWithError("the list did not load 20 matches");
    return;
  }
  for (auto _ : state) {
    // Loads the list again on the screen already open, so neither the tap nor the opening is
    // timed. The frame after it is timed too, and covers one game step as well as the drawing.
    screen->Refresh();
    headless.DrawnFrame();
  }
}
BENCHMARK(BM_ReplaysListLoad)
    ->Unit(benchmark::kMillisecond)
    ->Repetitions(5)
    ->ReportAggregatesOnly(true);

}  // namespace
