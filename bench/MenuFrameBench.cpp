// Cost of one headless frame of the menu with its busiest panel open: the city selector over the
// home panel, its players counters running, drawn into the 540 x 960 software renderer.
#include <benchmark/benchmark.h>

#include "HeadlessGame.h"
#include "app/Driver.h"
#include "engine/PreferenceStore.h"

namespace {

void BM_MenuFrame(benchmark::State& state) {
  app::GameOptions options;
  options.seed = 7;
  options.startScene = "Launcher";
  bench::HeadlessGame headless(options);
  if (!headless.game()) {
    state.SkipWithError(headless.error().c_str());
    return;
  }
  app::Driver driver(*headless.game());
  if (const std::string error = headless.ReachHome(driver); !error.empty()) {
    state.SkipWithError(error.c_str());
    return;
  }
  if (!driver.Tap("OnlineButton").empty()) {
    state.SkipWithError("no online button");
    return;
  }
  driver.Advance(15);  // the selector opens through the loading screen
  for (int frame = 0; frame < 30; ++frame) headless.DrawnFrame();
  for (auto _ : state) headless.DrawnFrame();
}
BENCHMARK(BM_MenuFrame)->Unit(benchmark::kMillisecond)->Repetitions(5)->ReportAggregatesOnly(true);

}  // namespace
