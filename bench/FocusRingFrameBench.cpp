// Cost of one headless frame of the shop's badges with the keyboard's focus ring showing: every
// frame then works out what the ring may walk (a draw list and a hit test per widget) and draws
// the ring. Read it against BM_ShopFrame, the same screen without the ring.
#include <benchmark/benchmark.h>

#include <string>

#include "HeadlessGame.h"
#include "app/Driver.h"
#include "engine/EventSystem.h"

namespace {

void BM_ShopFrameWithFocusRing(benchmark::State& state) {
  bench::HeadlessGame headless(bench::LauncherOptions());
  const auto found = bench::HomeScreen(headless, state);
  if (!found) return;
  app::Driver& driver = *found;
  for (const char* button : {"ShopButton", "BadgesTab"}) {
    if (const std::string error = driver.Tap(button); !error.empty()) {
      state.SkipWithError(error.c_str());
      return;
    }
    driver.Frame();
  }
  for (int press = 0; press < 8; ++press) {
    driver.PressKey("Tab");
    driver.Frame();
  }
  auto* events = headless.game()->engine().FindService<engine::EventSystem>();
  if (!events->navigator().RingShown()) {
    state.SkipWithError("the ring is not showing");
    return;
  }
  for (int frame = 0; frame < 30; ++frame) headless.DrawnFrame();
  for (auto _ : state) headless.DrawnFrame();
}
BENCHMARK(BM_ShopFrameWithFocusRing)
    ->Unit(benchmark::kMillisecond)
    ->Repetitions(5)
    ->ReportAggregatesOnly(true);

}  // namespace
