// Cost of one headless frame of the shop on its largest category, the badges: all 26 tiles live
// in the scrolling grid, every one of them drawn once on the way down and back before timing,
// drawn into the 540 x 960 software renderer.
#include <benchmark/benchmark.h>

#include <string>

#include "HeadlessGame.h"
#include "app/Driver.h"
#include "engine/PreferenceStore.h"
#include "engine/ScrollArea.h"

namespace {

void BM_ShopFrame(benchmark::State& state) {
  bench::HeadlessGame headless(bench::LauncherOptions());
  const auto found = bench::HomeScreen(headless, state);
  if (!found) return;
  app::Driver& driver = *found;
  for (const char* button : {"ShopButton", "BadgesTab"}) {
    const std::string error = driver.Tap(button);
    if (!error.empty()) {
      state.SkipWithError(error.c_str());
      return;
    }
    driver.Frame();  // delivers the tap
  }
  engine::GameObject* badges = driver.Find("BadgesGrid").object;
  if (!badges || !badges->activeInHierarchy()) {
    state.SkipWithError("the badges grid is not showing");
    return;
  }
  auto* grid = badges->GetComponent<engine::ScrollArea>();
  for (const float position : {0.0f, 0.5f, 1.0f}) {
    grid->SetNormalizedPosition({0, position});
    for (int frame = 0; frame < 10; ++frame) headless.DrawnFrame();
  }
  for (auto _ : state) headless.DrawnFrame();
}
BENCHMARK(BM_ShopFrame)->Unit(benchmark::kMillisecond)->Repetitions(5)->ReportAggregatesOnly(true);

}  // namespace
