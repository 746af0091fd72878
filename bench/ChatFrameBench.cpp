// Cost of one headless frame of an online match with the emoji panel open (fifty emoji, fourteen
// sticker buttons) and a sticker always in flight, drawn into the 540 x 960 software renderer.
#include <benchmark/benchmark.h>

#include "HeadlessGame.h"
#include "matchscreen/ChatController.h"
#include "matchscreen/GifScript.h"

namespace {

constexpr int kFramesPerSend = 80;  // relaunched before it lands, so it never stops flying

void BM_ChatFrame(benchmark::State& state) {
  app::GameOptions options;
  options.seed = 7;
  options.startScene = "GameOffline";
  options.session = "playercount=2,isbot=1,isOnlinneMode=1";
  bench::HeadlessGame headless(options);
  if (!headless.game()) {
    state.SkipWithError(headless.error().c_str());
    return;
  }
  for (int frame = 0; frame < 60; ++frame) headless.DrawnFrame();
  engine::SceneManager& scenes = headless.game()->engine().scenes;
  auto* chat = scenes.FindObjectOfType<ChatController>();
  auto* sticker = scenes.FindObjectOfType<GifScript>(true);
  if (!chat || !sticker) {
    state.SkipWithError("no chat in the match scene");
    return;
  }
  chat->openEmogiWindow();
  int frame = 0;
  const auto send = [&] {
    if (frame++ % kFramesPerSend != 0) return;
    sticker->EnableImage();
    sticker->SendGif(4);
  };
  // Past the first rasterising of the panel's pictures and texts.
  for (int warm = 0; warm < 120; ++warm) {
    send();
    headless.DrawnFrame();
  }
  for (auto _ : state) {
    send();
    headless.DrawnFrame();
  }
}
BENCHMARK(BM_ChatFrame)->Unit(benchmark::kMillisecond)->Repetitions(5)->ReportAggregatesOnly(true);

}  // namespace
