// Cost of one headless frame of the menu, drawn into the 540 x 960 software renderer: with its
// busiest panel open (the city selector over the home panel, its players counters running), and
// the home screen left alone as a window draws it.
#include <benchmark/benchmark.h>

#include "HeadlessGame.h"
#include "app/Driver.h"
#include "engine/PreferenceStore.h"

namespace {

void BM_MenuFrame(benchmark::State& state) {
  bench::HeadlessGame headless(bench::LauncherOptions());
  const auto driver = bench::HomeScreen(headless, state);
  if (!driver) return;
  if (!driver->Tap("OnlineButton").empty()) {
    state.SkipWithError("no online button");
    return;
  }
  driver->Advance(15);  // the selector opens through the loading screen
  for (int frame = 0; frame < 30; ++frame) headless.DrawnFrame();
  for (auto _ : state) headless.DrawnFrame();
}
BENCHMARK(BM_MenuFrame)->Unit(benchmark::kMillisecond)->Repetitions(5)->ReportAggregatesOnly(true);

// The home screen left alone, as a window draws it: the ticker moves every frame, the rest
// stays.
void BM_IdleHomeWindowFrame(benchmark::State& state) {
  bench::HeadlessGame headless(bench::LauncherOptions());
  const auto driver = bench::HomeScreen(headless, state);
  if (!driver) return;
  driver->Advance(5);
  for (int frame = 0; frame < 30; ++frame) headless.WindowFrame();
  for (auto _ : state) headless.WindowFrame();
}
BENCHMARK(BM_IdleHomeWindowFrame)
    ->Unit(benchmark::kMillisecond)
    ->Repetitions(5)
    ->ReportAggregatesOnly(true);

}  // namespace
