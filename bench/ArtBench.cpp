// Cost of drawing the art: theme backgrounds, boards, pawns, dice, badges, player pictures, UI
// pieces, logo and sounds.
#include <benchmark/benchmark.h>

#include <string>

#include "art/ArtRegistry.h"
#include "art/SoundEffects.h"
#include "engine/Resources.h"

namespace {

// Shared by every picture benchmark here: arguments 0 and 1 are the width and height to draw at,
// and callers that take a third argument build the path from it. The sprite is loaded before the
// loop, so finding it is not timed, only Rasterize is. A path that yields no sprite skips the case
// with an error instead of timing nothing.
void Rasterise(benchmark::State& state, const char* path) {
  // Must come before LoadSprite, which otherwise has no registered picture to find. Each case does
  // it for itself, so one picked out by a filter still works.
  art::RegisterArt();
  const engine::SpritePtr sprite = engine::Resources::LoadSprite(path);
  if (!sprite) {
    state.SkipWithError("picture not registered");
    return;
  }
  const int width = static_cast<int>(state.range(0)), height = static_cast<int>(state.range(1));
  for (auto _ : state) benchmark::DoNotOptimize(sprite->Rasterize(width, height));
  // Items are pixels, so the rate compares across sizes: one 540 x 960 iteration counts 518,400.
  // The 64-bit iteration count comes first, which keeps the whole product in 64 bits.
  state.SetItemsProcessed(state.iterations() * width * height);
}

void BM_ThemeBackground(benchmark::State& state) {
  const std::string path = "shop/Themes/Selected/" + std::to_string(state.range(2));
  Rasterise(state, path.c_str());
}
// The two products add up rather than multiply: twelve themes (the dense range includes 11) at 540
// x 960, then three of them at 1080 x 1920, four times the pixels, for 15 cases.
BENCHMARK(BM_ThemeBackground)
    ->ArgNames({"w", "h", "theme"})
    ->ArgsProduct({{540}, {960}, benchmark::CreateDenseRange(0, 11, 1)})
    ->ArgsProduct({{1080}, {1920}, {0, 3, 6}})
    ->Unit(benchmark::kMillisecond);

void BM_Board(benchmark::State& state) {
  const std::string path = "shop/Boards/Boards/" + std::to_string(state.range(2));
  Rasterise(state, path.c_str());
}
BENCHMARK(BM_Board)
    ->ArgNames({"w", "h", "board"})
    ->ArgsProduct({{1000}, {1000}, {0, 2, 6}})
    ->Unit(benchmark::kMillisecond);

void BM_Pawn(benchmark::State& state) {
  const std::string path = "pawns/" + std::to_string(state.range(2)) + "/red";
  Rasterise(state, path.c_str());
}
BENCHMARK(BM_Pawn)
    ->ArgNames({"w", "h", "set"})
    ->ArgsProduct({{80}, {112}, {0, 7, 15}})
    ->Unit(benchmark::kMicrosecond);

void BM_DieFace(benchmark::State& state) {
  // Only the skin varies; the face is fixed at 6, so the cases differ by skin alone.
  const std::string path = "dice/" + std::to_string(state.range(2)) + "/6";
  Rasterise(state, path.c_str());
}
BENCHMARK(BM_DieFace)
    ->ArgNames({"w", "h", "skin"})
    ->ArgsProduct({{120}, {120}, {1, 6, 12}})
    ->Unit(benchmark::kMicrosecond);

void BM_Badge(benchmark::State& state) {
  const std::string path = "shop/Badges/" + std::to_string(state.range(2));
  Rasterise(state, path.c_str());
}
BENCHMARK(BM_Badge)
    ->ArgNames({"w", "h", "badge"})
    ->ArgsProduct({{96}, {96}, {0, 12, 25}})
    ->Unit(benchmark::kMicrosecond);

void BM_OpponentPicture(benchmark::State& state) {
  const std::string path = "Profile_images/" + std::to_string(state.range(2));
  Rasterise(state, path.c_str());
}
BENCHMARK(BM_OpponentPicture)
    ->ArgNames({"w", "h", "number"})
    ->ArgsProduct({{200}, {200}, {0, 3, 7, 239}})
    ->Unit(benchmark::kMicrosecond);

void BM_Avatar(benchmark::State& state) {
  const std::string path = "Avatars/" + std::to_string(state.range(2));
  Rasterise(state, path.c_str());
}
BENCHMARK(BM_Avatar)
    ->ArgNames({"w", "h", "avatar"})
    ->ArgsProduct({{200}, {200}, {0, 9, 14}})
    ->Unit(benchmark::kMicrosecond);

void BM_UiButton(benchmark::State& state) { Rasterise(state, "ui/button"); }
// Two arguments are enough, as the path is fixed and nothing reads a third.
BENCHMARK(BM_UiButton)->Args({200, 80})->Unit(benchmark::kMicrosecond);

void BM_UiPanel(benchmark::State& state) { Rasterise(state, "ui/panel"); }
BENCHMARK(BM_UiPanel)->Args({600, 400})->Unit(benchmark::kMicrosecond);

void BM_Logo(benchmark::State& state) { Rasterise(state, "ui/logo"); }
BENCHMARK(BM_Logo)->Args({500, 180})->Unit(benchmark::kMicrosecond);

void BM_AllSounds(benchmark::State& state) {
  for (auto _ : state) {
    // One iteration makes all seven sounds, so the figure is their sum, not the cost of one. The
    // braced list compiles only while the makers share one signature.
    for (auto make :
         {art::MakeDiceSound, art::MakeStepSound, art::MakeCaptureSound, art::MakeArriveSound,
          art::MakeWinSound, art::MakeClickSound, art::MakeCoinsSound}) {
      benchmark::DoNotOptimize(make());
    }
  }
}
BENCHMARK(BM_AllSounds)->Unit(benchmark::kMillisecond);

}  // namespace
