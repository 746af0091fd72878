// Cost of one headless UI frame: the engine's update and drawing 500 visible UI objects (pictures,
// plain rectangles, labels) into a 540 × 960 software renderer.
#include <SDL.h>
#include <benchmark/benchmark.h>
#include <fmt/format.h>

#include <cstdlib>
#include <memory>
#include <string>

#include "art/ArtRegistry.h"
#include "engine/Button.h"
#include "engine/Engine.h"
#include "engine/EventSystem.h"
#include "engine/Image.h"
#include "engine/Input.h"
#include "engine/Label.h"
#include "engine/Renderer.h"
#include "engine/Resources.h"

namespace {

using engine::Color;
using engine::GameObject;
using engine::Vec2;

// Adds a child to `parent` and lays it out before a component is attached; the returned reference
// lets callers chain AddComponent on the same object. `position` counts from the parent, which is
// why a caption at {0, 0} sits on its own button and not in the canvas corner.
GameObject& Place(GameObject& parent, const std::string& name, Vec2 position, Vec2 size) {
  GameObject& object = parent.AddChild(name);
  object.rect().Place({0, 0}, position, size);
  return object;
}

// Returns the component, not its object, so that callers can go on to set the fill fields;
// gameObject() leads back to the object when more has to be added to it.
engine::Image& Picture(GameObject& parent, const std::string& name, const char* path, Vec2 position,
                       Vec2 size, Color tint = Color::Rgb(0xffffff)) {
  auto& image = Place(parent, name, position, size)
                    .AddComponent<engine::Image>(engine::Resources::LoadSprite(path));
  image.color = tint;
  return image;
}

// Roughly a match screen: a background, panels, a board of squares, pawns, player cards with
// timer rings and bars, a row of buttons with captions, a strip of coin icons and small markers.
// 261 pictures, 189 plain rectangles and 50 labels.
void BuildScene(engine::Scene& scene) {
  GameObject& root = scene.CreateRoot("Canvas");
  root.rect().Stretch();
  Picture(root, "Background", "ui/white", {0, 0}, {1080, 1920}, Color::Rgb(0x1d3557));
  for (int i = 0; i < 3; ++i)
    Picture(root, "Panel", "ui/panel", {40, 40 + 320.0f * i}, {1000, 300});
  Picture(root, "Board", "ui/panel", {40, 900}, {1000, 1000});
  // Thirteen squares fill a row, so 72 make five full rows and one of seven. Square 71 has column
  // 6 and row 5 and lands at {500, 1290}.
  for (int i = 0; i < 72; ++i) {
    Picture(root, "Square", "ui/white", {80 + 70.0f * (i % 13), 940 + 70.0f * (i / 13)}, {64, 64},
            Color::Rgb(i % 4 == 0 ? 0xe63946 : 0xf1faee));
  }
  for (int i = 0; i < 16; ++i) {
    const Vec2 at{120 + 55.0f * i, 1400};
    Picture(root, "Pawn", "ui/circle", at, {50, 50}, Color::Rgb(0x2a9d8f));
    Picture(root, "PawnRing", "ui/ring", at, {50, 50});
  }
  for (int i = 0; i < 4; ++i) {
    const Vec2 card{60 + 250.0f * i, 1040 - 300};
    Picture(root, "Avatar", "ui/circle", card, {120, 120});
    auto& timer = Picture(root, "Timer", "ui/ring", card, {120, 120}, Color::Rgb(0xffb703));
    timer.fillMethod = engine::FillMethod::Radial360;
    // The rings are filled to 0.3, 0.45, 0.6 and 0.75, so each one draws a different part of the
    // circle.
    timer.fillAmount = 0.3f + 0.15f * i;
    auto& bar =
        Picture(root, "Bar", "ui/bar", card + Vec2{0, -50}, {220, 30}, Color::Rgb(0x8ecae6));
    bar.fillMethod = engine::FillMethod::Horizontal;
    bar.fillAmount = 0.6f;
  }
  for (int i = 0; i < 40; ++i) {
    const Vec2 at{60 + 250.0f * (i % 4), 60 + 90.0f * (i / 4)};
    auto& image = Picture(root, "Button", "ui/button", at, {230, 80}, Color::Rgb(0x52b788));
    image.gameObject().AddComponent<engine::Button>();
    // The captions run from "Play 0" to "Play 39", so no two buttons show the same text.
    auto& caption = Place(image.gameObject(), "Caption", {0, 0}, {230, 80})
                        .AddComponent<engine::Label>(fmt::format("Play {}", i), 34);
    caption.bold = true;
  }
  // Four rows of 25: the last coin, 99, has column 24 and row 3 and lands at {1000, 920}.
  for (int i = 0; i < 100; ++i) {
    Picture(root, "Coin", "ui/circle", {40 + 40.0f * (i % 25), 1000 + 40.0f * (i / 25) - 200},
            {32, 32}, Color::Rgb(0xffd60a));
  }
  for (int i = 0; i < 10; ++i) {
    // Odd entries show a count, "x125" for 1 up to "x1125" for 9; even ones put an emoji before
    // the digit.
    auto& label = Place(root, "Info", {60 + 100.0f * i, 1860}, {100, 50})
                      .AddComponent<engine::Label>(
                          i % 2 ? fmt::format("x{}", i * 125) : fmt::format("🎲 {}", i), 30);
    // Entries 0, 3, 6 and 9 get an outline, so both kinds of text are drawn with and without one.
    label.outlineWidth = i % 3 == 0 ? 3 : 0;
  }
  for (int i = 0; i < 189; ++i) {
    // An Image added without a sprite is the plain rectangle. The colour steps by 0x010305, so
    // every marker differs; the last, 188, gives 0xbe37ac, still within 24 bits.
    Place(root, "Marker", {20 + 5.7f * i, 880 + 4.0f * (i % 5)}, {14, 14})
        .AddComponent<engine::Image>()
        .color = Color::Rgb(0x000000 + static_cast<uint32_t>(i) * 0x010305, 200);
  }
}

void BM_UiFrame(benchmark::State& state) {
  // The final 0 keeps a driver the environment already names; otherwise the dummy one is used,
  // which needs no display.
  setenv("SDL_VIDEODRIVER", "dummy", 0);
  art::RegisterArt();
  SDL_Surface* surface = SDL_CreateRGBSurfaceWithFormat(0, 540, 960, 32, SDL_PIXELFORMAT_ARGB8888);
  SDL_Renderer* sdlRenderer = surface ? SDL_CreateSoftwareRenderer(surface) : nullptr;
  if (!sdlRenderer || !engine::Resources::LoadSprite("ui/panel")) {
    state.SkipWithError("no software renderer or no art");
    return;
  }
  {
    // The renderer and engine live in an inner block so that both are gone before
    // SDL_DestroyRenderer below.
    auto renderer = std::make_unique<engine::Renderer>(sdlRenderer);
    engine::Engine engine;
    engine.AddService(std::make_unique<engine::Input>());
    engine.AddService(std::make_unique<engine::EventSystem>(engine));
    engine.scenes.Register("Bench", BuildScene);
    engine.scenes.LoadScene("Bench");
    // The first frame loads the scene; with a step of 0 no game time passes.
    engine.Frame(0);
    // The first frames rasterise pictures and texts; the steady state is what is measured.
    for (int i = 0; i < 3; ++i) {
      engine.Frame(1.0 / 60);
      renderer->Render(engine.scenes);
      SDL_RenderFlush(sdlRenderer);
    }
    for (auto _ : state) {
      engine.Frame(1.0 / 60);
      // Render is used and not RenderIfChanged, so a scene that stays the same is still drawn in
      // full each time.
      renderer->Render(engine.scenes);
      // SDL queues drawing commands; the flush carries them out here, so that their cost falls
      // inside the measured iteration.
      SDL_RenderFlush(sdlRenderer);
    }
    state.counters["textures"] = static_cast<double>(renderer->painter().stats().cachedTextures);
  }
  SDL_DestroyRenderer(sdlRenderer);
  SDL_FreeSurface(surface);
}
// Five repetitions each run the whole function, setup included, and only the aggregates such as
// mean and median are reported.
BENCHMARK(BM_UiFrame)->Unit(benchmark::kMillisecond)->Repetitions(5)->ReportAggregatesOnly(true);

}  // namespace
