// Cost of one headless frame of the menu with its busiest panel open: the city selector over the
// home panel, its players counters running, drawn into the 540 x 960 software renderer.
#include <benchmark/benchmark.h>

#include <filesystem>
#include <string>

#include "app/Driver.h"
#include "app/Game.h"
#include "engine/PreferenceStore.h"

namespace {

void BM_MenuFrame(benchmark::State& state) {
  std::string folder =
      (std::filesystem::temp_directory_path() / "pawnvale-bench-menu-XXXXXX").string();
  if (!mkdtemp(folder.data())) {
    state.SkipWithError("no temporary folder");
    return;
  }
  app::GameOptions options;
  options.headless = true;
  options.dataDir = folder;
  options.seed = 7;
  options.startScene = "Launcher";
  {
    auto boot = app::Game::Boot(options);
    if (!boot.game) {
      state.SkipWithError(boot.error.c_str());
      return;
    }
    app::Game& game = *boot.game;
    app::Driver driver(game);
    game.engine().prefs().SetString("PlayerName", "Bench");
    driver.Advance(15);  // past the loading screen, onto the home panel
    if (!driver.Tap("OnlineButton").empty()) {
      state.SkipWithError("no online button");
      return;
    }
    driver.Advance(15);  // the selector opens through the loading screen
    for (int frame = 0; frame < 30; ++frame) {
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
BENCHMARK(BM_MenuFrame)->Unit(benchmark::kMillisecond)->Repetitions(5)->ReportAggregatesOnly(true);

}  // namespace
