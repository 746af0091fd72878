// Cost of one headless frame of the match scene: four seats, sixteen pawns, the computer playing
// every seat so dice roll and pawns walk, drawn into the 540 x 960 software renderer.
#include <benchmark/benchmark.h>

#include <filesystem>
#include <string>

#include "app/Game.h"

namespace {

void BM_MatchFrame(benchmark::State& state) {
  std::string folder =
      (std::filesystem::temp_directory_path() / "pawnvale-bench-match-XXXXXX").string();
  if (!mkdtemp(folder.data())) {
    state.SkipWithError("no temporary folder");
    return;
  }
  app::GameOptions options;
  options.headless = true;
  options.dataDir = folder;
  options.seed = 7;
  options.startScene = "GameOffline";
  options.session = "playercount=4";
  options.allSeatsComputer = true;
  {
    auto boot = app::Game::Boot(options);
    if (!boot.game) {
      state.SkipWithError(boot.error.c_str());
      return;
    }
    app::Game& game = *boot.game;
    // Into the match, past the first rasterising of pictures and texts.
    for (int frame = 0; frame < 120; ++frame) {
      game.Step(1.0 / 60);
      game.DrawFrame();
    }
    for (auto _ : state) {
      game.Step(1.0 / 60);
      game.DrawFrame();
    }
  }
  std::filesystem::remove_all(folder);
}
BENCHMARK(BM_MatchFrame)->Unit(benchmark::kMillisecond)->Repetitions(5)->ReportAggregatesOnly(true);

}  // namespace
