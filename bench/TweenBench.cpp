// Tween costs: one frame of the tween manager with many live tweens of mixed kinds.
#include <benchmark/benchmark.h>

#include <string>

#include "engine/Engine.h"
#include "engine/TweenManager.h"

namespace {

void BM_TweenFrame(benchmark::State& state) {
  const int count = static_cast<int>(state.range(0));
  engine::Engine engine;
  engine.scenes.Register("Bench", [count](engine::Scene& scene) {
    engine::GameObject& root = scene.CreateRoot("Root");
    for (int i = 0; i < count; ++i) root.AddChild("Tweened" + std::to_string(i));
  });
  engine.scenes.LoadScene("Bench");
  engine.Frame(0);
  engine::TweenManager& tweens = engine::Tweens();
  engine::GameObject& root = *engine.scenes.activeScene()->canvas().Find("Root");
  // Endless yoyo loops keep every tween live however many frames the benchmark runs.
  for (int i = 0; i < count; ++i) {
    engine::GameObject& object = *root.Child(static_cast<size_t>(i));
    const auto ease = static_cast<engine::Ease>(i % engine::kEaseCount);
    engine::Tween tween;
    switch (i % 4) {
      case 0:
        tween = tweens.AnchorPos(object, {300, 500}, 1.5);
        break;
      case 1:
        tween = tweens.Scale(object, 2, 0.8);
        break;
      case 2:
        tween = tweens.Rotate(object, 360, 2);
        break;
      default:
        tween = tweens.Path(object, {{0, 200}, {200, 200}, {200, 0}}, 1.2,
                            engine::PathType::CatmullRom);
    }
    tween.SetEase(ease).SetLoops(-1, engine::LoopType::Yoyo);
  }
  engine.time.Advance(1.0 / 60);
  tweens.AfterUpdate();  // the tweens read their start values on their first frame
  for (auto _ : state) tweens.AfterUpdate();
  if (tweens.ActiveCount() != static_cast<size_t>(count))
    state.SkipWithError("tweens ended during the run");
  state.SetItemsProcessed(state.iterations() * count);
}
BENCHMARK(BM_TweenFrame)->Arg(1000)->Unit(benchmark::kMicrosecond);

}  // namespace
