// Where frames are drawn: a resizable SDL window, or in headless mode a software renderer on an
// off-screen surface (no display and no GPU needed, screenshots still work). It also turns the
// window's events into neutral input events.
#pragma once

#include <functional>
#include <memory>
#include <string>
#include <string_view>
#include <utility>

#include "engine/Geometry.h"
#include "engine/RendererChoice.h"

struct SDL_Window;
struct SDL_Renderer;
struct SDL_Surface;

namespace engine {

class Input;

struct DisplayOptions {
  bool headless = false;
  int width = 540;
  int height = 960;
  std::string title = "Pawnvale";
  RendererChoice renderer =
      RendererChoice::Auto;  // for a window; headless always draws in software
};

class Display {
 public:
  struct OpenResult {
    std::unique_ptr<Display> display;
    std::string error;
  };
  static OpenResult Open(const DisplayOptions& options);
  Display() = default;  // empty; Open makes a working one
  ~Display();
  Display(const Display&) = delete;
  Display& operator=(const Display&) = delete;

  SDL_Renderer* renderer() const { return renderer_; }
  bool headless() const { return window_ == nullptr; }

  using ToCanvas = std::function<Vec2(float windowX, float windowY)>;
  // Moves pending window events into the input queue. Returns false once the window was closed.
  bool PumpEvents(Input& input, const ToCanvas& toCanvas);
  void Present();
  // Whether the window lost what was presented (exposed, resized, shown again) since the last
  // call, so the next frame must be drawn even if it is unchanged.
  bool TakeOutputLost() { return std::exchange(outputLost_, false); }
  void ToggleFullscreen();
  // Asks for a window of this size. Headless, the frame is made anew at once with a renderer of
  // its own: whatever was made with the old renderer (textures) must be gone before. False, with
  // nothing changed, when SDL refuses.
  bool Resize(int width, int height);
  // Queues a press and release of the named key as the keyboard would, so it reaches the game
  // through PumpEvents like any key. False for a name that is no key.
  bool PressKey(std::string_view name);

 private:
  static void PushWindowEvent(uint8_t event, Input& input);

  SDL_Window* window_ = nullptr;
  SDL_Surface* surface_ = nullptr;
  SDL_Renderer* renderer_ = nullptr;
  // Window coordinates per renderer pixel differ on high-density screens.
  float pixelRatio_ = 1;
  bool outputLost_ = false;
};

// The SIGTERM or SIGINT that arrived, 0 before one did: the frame loop ends cleanly at the next
// frame and the program exits 128 + the signal, as a shell reports a killed command.
int TerminationSignal();
void InstallTerminationHandler();
// Sleeps for `seconds`, or less when a termination signal arrives meanwhile (or came before).
void WaitUnlessTerminated(double seconds);

}  // namespace engine
