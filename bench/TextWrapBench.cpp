// Cost of laying out long wrapped text with the real fonts: the time per byte should stay flat
// as the text grows (a single long word and a paragraph of short words).
#include <benchmark/benchmark.h>

#include <string>

#include "engine/TextRasterizer.h"

namespace {

engine::TextStyle Wrapped(std::string text) {
  engine::TextStyle style;
  style.text = std::move(text);
  style.pixelSize = 40;
  style.wrapWidth = 600;
  return style;
}

void BM_WrapOneLongWord(benchmark::State& state) {
  const engine::TextStyle style = Wrapped(std::string(static_cast<size_t>(state.range(0)), 'x'));
  for (auto _ : state) benchmark::DoNotOptimize(engine::TextRasterizer::Lines(style));
  state.SetBytesProcessed(state.iterations() * state.range(0));
}
BENCHMARK(BM_WrapOneLongWord)
    ->RangeMultiplier(8)
    ->Range(1 << 10, 1 << 19)
    ->Unit(benchmark::kMillisecond);

void BM_WrapShortWords(benchmark::State& state) {
  std::string text;
  while (text.size() < static_cast<size_t>(state.range(0))) text += "lorem ipsum dolor ";
  const engine::TextStyle style = Wrapped(text);
  for (auto _ : state) benchmark::DoNotOptimize(engine::TextRasterizer::Lines(style));
  state.SetBytesProcessed(state.iterations() * state.range(0));
}
BENCHMARK(BM_WrapShortWords)
    ->RangeMultiplier(8)
    ->Range(1 << 10, 1 << 19)
    ->Unit(benchmark::kMillisecond);

}  // namespace
