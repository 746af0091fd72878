/*
 * Runs SDL's video side for the program: a window or an off-screen surface to draw on, and the way
 * in for user input. Display::Open sets SDL up and builds the renderer; after that PumpEvents
 * drains SDL's queue into Input, scaling pointer positions to renderer pixels on the way. PressKey
 * puts its events into that same SDL queue, so they take effect at the next PumpEvents.
 * Termination signals go round SDL: the handler stores the number and writes a byte to a pipe that
 * WaitUnlessTerminated polls, so InstallTerminationHandler has to run first for a wait to be woken
 * from another thread.
 */
#include "engine/Display.h"

#include <SDL.h>
#include <fcntl.h>
#include <fmt/format.h>
#include <poll.h>
#include <spdlog/spdlog.h>
#include <unistd.h>

#include <atomic>
#include <cerrno>
#include <csignal>
#include <ctime>
#include <optional>

#include "engine/Input.h"
#include "engine/KeyNames.h"

namespace engine {

namespace {

// Zero stands for no signal yet. A later signal overwrites an earlier one, so readers see the
// latest.
std::atomic<int> terminationSignal{0};
// Written to by the handler, so a frame's wait wakes at the signal on whichever thread it lands.
int terminationPipe[2] = {-1, -1};

// Runs in signal context, so it does no more than an atomic store and a write, which a handler may
// call. The number is stored before the byte goes out, so a wait woken by the pipe finds it set.
void OnTerminationSignal(int signal) {
  terminationSignal = signal;
  // write can change errno, and the interrupted code may be just about to read its own.
  const int saved = errno;
  const char byte = 1;
  if (terminationPipe[1] >= 0 && write(terminationPipe[1], &byte, 1) < 0) {
    // A full pipe already holds a wake-up.
  }
  errno = saved;
}

// Folds keys that mean the same into one Key: Escape with the system back key, Return with keypad
// Enter, the digits with their keypad twins. For a key not listed PumpEvents pushes no KeyPressed;
// letters meant as text arrive through SDL_TEXTINPUT instead.
std::optional<Key> KeyOf(SDL_Keycode code) {
  switch (code) {
    case SDLK_ESCAPE:
    case SDLK_AC_BACK:
      return Key::Back;
    case SDLK_RETURN:
    case SDLK_KP_ENTER:
      return Key::Enter;
    case SDLK_BACKSPACE:
      return Key::Backspace;
    case SDLK_DELETE:
      return Key::Delete;
    case SDLK_LEFT:
      return Key::Left;
    case SDLK_RIGHT:
      return Key::Right;
    case SDLK_HOME:
      return Key::Home;
    case SDLK_END:
      return Key::End;
    case SDLK_TAB:
      return Key::Tab;
    case SDLK_UP:
      return Key::Up;
    case SDLK_DOWN:
      return Key::Down;
    case SDLK_SPACE:
      return Key::Space;
    case SDLK_p:
      return Key::P;
    case SDLK_1:
    case SDLK_KP_1:
      return Key::Digit1;
    case SDLK_2:
    case SDLK_KP_2:
      return Key::Digit2;
    case SDLK_3:
    case SDLK_KP_3:
      return Key::Digit3;
    case SDLK_4:
    case SDLK_KP_4:
      return Key::Digit4;
    default:
      return std::nullopt;
  }
}

// After these events the window may no longer show the last presented frame. RESTORED counts here
// and also ends the suspension in PushWindowEvent.
bool LosesOutput(uint8_t windowEvent) {
  switch (windowEvent) {
    case SDL_WINDOWEVENT_EXPOSED:
    case SDL_WINDOWEVENT_SHOWN:
    case SDL_WINDOWEVENT_SIZE_CHANGED:
    case SDL_WINDOWEVENT_RESTORED:
    case SDL_WINDOWEVENT_MAXIMIZED:
      return true;
    default:
      return false;
  }
}

// One wheel notch scrolls this many canvas units.
constexpr float kWheelStep = 120;

}  // namespace

int TerminationSignal() { return terminationSignal; }

void WaitUnlessTerminated(double seconds) {
  if (seconds <= 0 || terminationSignal) return;
  // timespec wants whole seconds and a rest below one billion: 1.5 s becomes 1,500,000,000 ns,
  // split into 1 and 500,000,000.
  const auto nanoseconds = static_cast<long>(seconds * 1e9);
  const timespec timeout{nanoseconds / 1'000'000'000, nanoseconds % 1'000'000'000};
  // Without a pipe the sleep is cut short only by a signal handled on this very thread.
  if (terminationPipe[0] < 0) {
    nanosleep(&timeout, nullptr);
    return;
  }
  pollfd wake{terminationPipe[0], POLLIN, 0};
  // Nothing ever reads the pipe, so once a byte is in it this returns at once. That also covers a
  // signal landing between the check at the top and this call. The result is ignored: timeout,
  // wake-up and interruption all mean the wait is over.
  ppoll(&wake, 1, &timeout, nullptr);
}

// Calling it again keeps the existing pipe. The write end must not block, or a full pipe would
// hang the handler; close-on-exec keeps both ends out of programs started from here. The handlers
// are set last, so a signal they catch finds the pipe ready.
void InstallTerminationHandler() {
  if (terminationPipe[0] < 0 && pipe2(terminationPipe, O_NONBLOCK | O_CLOEXEC) != 0) {
    terminationPipe[0] = terminationPipe[1] = -1;
  }
  std::signal(SIGTERM, OnTerminationSignal);
  std::signal(SIGINT, OnTerminationSignal);
}

// The hints come before SDL_InitSubSystem because SDL reads them while starting. The result holds
// either a display or an error text. On a failure after the display was made, the error is
// formatted first, then the half-built display is destroyed and releases what it had.
Display::OpenResult Display::Open(const DisplayOptions& options) {
  if (options.headless) {
    SDL_SetHint(SDL_HINT_VIDEODRIVER, "dummy");
    SDL_SetHint(SDL_HINT_AUDIODRIVER, "dummy");
  } else {
    // The software renderer under X11 would otherwise load GL for nothing.
    SDL_SetHint(SDL_HINT_FRAMEBUFFER_ACCELERATION, "0");
  }
  // SDL would turn SIGTERM and SIGINT into a quit event, which reads as a clean close.
  SDL_SetHint(SDL_HINT_NO_SIGNAL_HANDLERS, "1");
  if (SDL_InitSubSystem(SDL_INIT_VIDEO | SDL_INIT_EVENTS) != 0) {
    return {nullptr, fmt::format("could not start the video system: {}", SDL_GetError())};
  }
  // Made only once SDL has started, because the destructor gives back the SDL_InitSubSystem call
  // above.
  auto display = std::make_unique<Display>();
  if (options.headless) {
    display->surface_ = SDL_CreateRGBSurfaceWithFormat(0, options.width, options.height, 32,
                                                       SDL_PIXELFORMAT_ARGB8888);
    if (display->surface_) display->renderer_ = SDL_CreateSoftwareRenderer(display->surface_);
  } else {
    display->window_ = SDL_CreateWindow(options.title.c_str(), SDL_WINDOWPOS_CENTERED,
                                        SDL_WINDOWPOS_CENTERED, options.width, options.height,
                                        SDL_WINDOW_RESIZABLE | SDL_WINDOW_ALLOW_HIGHDPI);
    if (!display->window_)
      return {nullptr, fmt::format("could not open a window: {}", SDL_GetError())};
    display->renderer_ = CreateWindowRenderer(display->window_, options.renderer);
  }
  if (!display->renderer_)
    return {nullptr, fmt::format("could not create a renderer: {}", SDL_GetError())};
  SDL_RendererInfo info;
  if (SDL_GetRendererInfo(display->renderer_, &info) == 0) spdlog::info("renderer: {}", info.name);
  return {std::move(display), ""};
}

// The renderer goes first, as it draws into the surface or window freed after it. The null checks
// serve a display that Open gave up on halfway.
Display::~Display() {
  if (renderer_) SDL_DestroyRenderer(renderer_);
  if (surface_) SDL_FreeSurface(surface_);
  if (window_) SDL_DestroyWindow(window_);
  SDL_QuitSubSystem(SDL_INIT_VIDEO | SDL_INIT_EVENTS);
}

// Empties SDL's whole queue even after a quit event, so input that arrived with the close is still
// delivered.
bool Display::PumpEvents(Input& input, const ToCanvas& toCanvas) {
  if (window_) {
    int windowW = 0, pixelW = 0, h = 0;
    SDL_GetWindowSize(window_, &windowW, &h);
    SDL_GetRendererOutputSize(renderer_, &pixelW, &h);
    // SDL reports the mouse in window units while toCanvas gets renderer pixels. A window 540 wide
    // with 1080 pixels of output gives 2, so a mouse x of 100 is passed on as 200. The width's
    // ratio serves both axes, and headless the ratio stays 1.
    pixelRatio_ = windowW > 0 ? static_cast<float>(pixelW) / windowW : 1;
  }
  const auto at = [&](int x, int y) { return toCanvas(x * pixelRatio_, y * pixelRatio_); };
  bool open = true;
  SDL_Event e;
  while (SDL_PollEvent(&e)) {
    switch (e.type) {
      case SDL_QUIT:
        open = false;
        break;
      case SDL_MOUSEBUTTONDOWN:
        if (e.button.button == SDL_BUTTON_LEFT) input.Push(PointerDown{at(e.button.x, e.button.y)});
        break;
      case SDL_MOUSEBUTTONUP:
        if (e.button.button == SDL_BUTTON_LEFT) input.Push(PointerUp{at(e.button.x, e.button.y)});
        break;
      case SDL_MOUSEMOTION:
        input.Push(PointerMove{at(e.motion.x, e.motion.y)});
        break;
      case SDL_MOUSEWHEEL: {
        int x = 0, y = 0;
        SDL_GetMouseState(&x, &y);
        // Turning the wheel towards the player (negative) moves the content up.
        input.Push(Wheel{at(x, y), -e.wheel.preciseY * kWheelStep});
        break;
      }
      case SDL_KEYDOWN:
        // F11 is used up here and does not reach Input. SDL's repeats for a held key are not
        // filtered, so holding a key pushes KeyPressed again and again.
        if (e.key.keysym.sym == SDLK_F11) {
          ToggleFullscreen();
        } else if (auto key = KeyOf(e.key.keysym.sym)) {
          input.Push(KeyPressed{*key, (e.key.keysym.mod & KMOD_SHIFT) != 0});
        }
        break;
      case SDL_TEXTINPUT:
        input.Push(TextTyped{e.text.text});
        break;
      case SDL_WINDOWEVENT:
        // Stays set over several pumps until TakeOutputLost clears it, so a loss is not forgotten
        // when no frame was drawn in between.
        outputLost_ = outputLost_ || LosesOutput(e.window.event);
        PushWindowEvent(e.window.event, input);
        break;
      case SDL_DROPFILE:
        input.Push(FileDropped{e.drop.file});
        // SDL allocates the dropped path and leaves freeing it to whoever takes the event, so this
        // follows the push that reads it.
        SDL_free(e.drop.file);
        break;
      default:
        break;
    }
  }
  return open;
}

void Display::Present() { SDL_RenderPresent(renderer_); }

// Shift travels only as a modifier on the key's own events; no press of a Shift key is queued.
// PumpEvents treats the result like a real key, so F11 toggles fullscreen from here too.
bool Display::PressKey(std::string_view name) {
  const KeyChord chord = ReadKeyName(name);
  const SDL_Keycode code = SDL_GetKeyFromName(chord.key.c_str());
  if (code == SDLK_UNKNOWN) return false;
  SDL_Event event{};
  event.key.windowID = window_ ? SDL_GetWindowID(window_) : 0;
  event.key.keysym.sym = code;
  event.key.keysym.scancode = SDL_GetScancodeFromKey(code);
  event.key.keysym.mod = chord.shift ? KMOD_LSHIFT : KMOD_NONE;
  for (const Uint32 type : {SDL_KEYDOWN, SDL_KEYUP}) {
    event.type = type;
    event.key.state = type == SDL_KEYDOWN ? SDL_PRESSED : SDL_RELEASED;
    if (SDL_PushEvent(&event) < 0) return false;
  }
  return true;
}

void Display::PushWindowEvent(uint8_t event, Input& input) {
  switch (event) {
    case SDL_WINDOWEVENT_FOCUS_GAINED:
      input.Push(FocusChanged{true});
      break;
    case SDL_WINDOWEVENT_FOCUS_LOST:
      input.Push(FocusChanged{false});
      break;
    case SDL_WINDOWEVENT_MINIMIZED:
      input.Push(Suspended{true});
      break;
    case SDL_WINDOWEVENT_RESTORED:
      input.Push(Suspended{false});
      break;
    default:
      break;
  }
}

// With a window this is only a request, and true does not mean the new size is in effect yet.
bool Display::Resize(int width, int height) {
  if (window_) {
    SDL_SetWindowSize(window_, width, height);
    return true;
  }
  SDL_Surface* surface =
      SDL_CreateRGBSurfaceWithFormat(0, width, height, 32, SDL_PIXELFORMAT_ARGB8888);
  // The new pair is complete before the old one is touched, so a failure leaves the current frame
  // usable.
  SDL_Renderer* renderer = surface ? SDL_CreateSoftwareRenderer(surface) : nullptr;
  if (!renderer) {
    spdlog::error("could not make a {}x{} frame: {}", width, height, SDL_GetError());
    if (surface) SDL_FreeSurface(surface);
    return false;
  }
  SDL_DestroyRenderer(renderer_);
  SDL_FreeSurface(surface_);
  surface_ = surface;
  renderer_ = renderer;
  return true;
}

void Display::ToggleFullscreen() {
  if (!window_) return;
  // The desktop fullscreen flag is made of several bits, one shared with plain fullscreen, so
  // either kind counts as full and is switched back to a window.
  const bool full = SDL_GetWindowFlags(window_) & SDL_WINDOW_FULLSCREEN_DESKTOP;
  SDL_SetWindowFullscreen(window_, full ? 0 : SDL_WINDOW_FULLSCREEN_DESKTOP);
}

}  // namespace engine
