// A headless UI bed for tests: an engine with input and the event system, one live scene, and a
// software renderer drawing into an off-screen surface of the chosen size (no window, no GPU).
#pragma once

#include <SDL.h>

#include <cmath>
#include <cstdlib>
#include <ostream>
#include <string>

#include "engine/Bitmap.h"
#include "engine/Engine.h"
#include "engine/EventSystem.h"
#include "engine/Input.h"
#include "engine/Renderer.h"

namespace engine::testing {

// SDL's video subsystem on the dummy driver, held for the bed's lifetime.
struct DummyVideo {
  DummyVideo() {
    setenv("SDL_VIDEODRIVER", "dummy", 0);
    setenv("SDL_AUDIODRIVER", "dummy", 0);
    SDL_InitSubSystem(SDL_INIT_VIDEO);
  }
  ~DummyVideo() { SDL_QuitSubSystem(SDL_INIT_VIDEO); }
};

struct SoftwareTarget {
  SoftwareTarget(int width, int height)
      : surface(SDL_CreateRGBSurfaceWithFormat(0, width, height, 32, SDL_PIXELFORMAT_ARGB8888)),
        renderer(surface ? SDL_CreateSoftwareRenderer(surface) : nullptr) {}
  ~SoftwareTarget() {
    if (renderer) SDL_DestroyRenderer(renderer);
    if (surface) SDL_FreeSurface(surface);
  }
  SoftwareTarget(const SoftwareTarget&) = delete;
  SoftwareTarget& operator=(const SoftwareTarget&) = delete;

  SDL_Surface* surface;
  SDL_Renderer* renderer;
};

class HeadlessUi {
 public:
  explicit HeadlessUi(int width = 540, int height = 960)
      : target(width, height),
        renderer(target.renderer),
        input(engine.AddService(std::make_unique<Input>())),
        events(engine.AddService(std::make_unique<EventSystem>(engine))) {
    engine.scenes.Register("UiTest", [](Scene&) {});
    engine.scenes.LoadScene("UiTest");
    engine.Frame(0);
  }

  Scene& scene() { return *engine.scenes.activeScene(); }

  // An object under `parent` (a scene root when null) covering `area`, in the parent's
  // coordinates with the origin at its bottom-left corner.
  GameObject& Box(const std::string& name, Rect area, GameObject* parent = nullptr) {
    GameObject& object = parent ? parent->AddChild(name) : scene().CreateRoot(name);
    object.rect().Place({0, 0}, area.Min(), area.Size());
    return object;
  }

  // One engine frame, then drawing it.
  void Frame(double seconds = 1.0 / 60) {
    engine.Frame(seconds);
    renderer.Render(engine.scenes);
  }

  void Tap(Vec2 at) {
    input.Push(PointerDown{at});
    input.Push(PointerUp{at});
    Frame();
  }
  // Press at `from`, move to `to` in `steps` frames, release there.
  void Drag(Vec2 from, Vec2 to, int steps = 4) {
    input.Push(PointerDown{from});
    Frame();
    for (int i = 1; i <= steps; ++i) {
      input.Push(PointerMove{Lerp(from, to, static_cast<float>(i) / steps)});
      Frame();
    }
    input.Push(PointerUp{to});
    Frame();
  }

  // The pixel drawn at a canvas point in a frame read back (the last one when not given).
  Color PixelAt(const Bitmap& frame, Vec2 canvas) const {
    const Vec2 p = renderer.WindowFromCanvas(canvas);
    return Unpack(frame.At(static_cast<int>(p.x), static_cast<int>(p.y)));
  }
  Color PixelAt(Vec2 canvas) const { return PixelAt(renderer.ReadPixels(), canvas); }

  static Color Unpack(uint32_t argb) {
    return {static_cast<uint8_t>(argb >> 16), static_cast<uint8_t>(argb >> 8),
            static_cast<uint8_t>(argb), static_cast<uint8_t>(argb >> 24)};
  }
  static bool Near(Color a, Color b, int tolerance = 3) {
    return std::abs(a.r - b.r) <= tolerance && std::abs(a.g - b.g) <= tolerance &&
           std::abs(a.b - b.b) <= tolerance;
  }

  DummyVideo video;
  SoftwareTarget target;
  Renderer renderer;
  Engine engine;
  Input& input;
  EventSystem& events;
};

}  // namespace engine::testing

namespace engine {
// Printed by gtest when a colour check fails.
inline void PrintTo(Color c, std::ostream* out) {
  *out << "rgba(" << int(c.r) << "," << int(c.g) << "," << int(c.b) << "," << int(c.a) << ")";
}
}  // namespace engine
