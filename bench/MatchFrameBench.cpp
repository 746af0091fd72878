// Cost of one headless frame of the match scene: four seats, sixteen pawns, the computer playing
// every seat so dice roll and pawns walk, drawn into the 540 x 960 software renderer.
#include <benchmark/benchmark.h>

#include "HeadlessGame.h"

namespace {

void BM_MatchFrame(benchmark::State& state) {
  app::GameOptions options;
  options.seed = 7;
  options.startScene = "GameOffline";
  options.session = "playercount=4";
  options.allSeatsComputer = true;
  bench::HeadlessGame headless(options);
  if (!headless.game()) {
    state.SkipWithError(headless.error().c_str());
    return;
  }
  // Into the match, past the first rasterising of pictures and texts.
  for (int frame = 0; frame < 120; ++frame) headless.DrawnFrame();
  for (auto _ : state) headless.DrawnFrame();
}
BENCHMARK(BM_MatchFrame)->Unit(benchmark::kMillisecond)->Repetitions(5)->ReportAggregatesOnly(true);

}  // namespace
