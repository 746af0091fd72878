/*
 * Answers the game's questions about the machine through the system's interface list, SDL's
 * clipboard and a separate program for web pages. Safe insets live in the options and are changed
 * only as a complete, valid set. OpenURL starts its program without waiting and keeps the process
 * id, and AfterUpdate must keep running to collect the ones that have ended. App finds the service
 * in the current engine and throws if none is registered.
 */
#include "engine/Application.h"

#include <SDL.h>
#include <ifaddrs.h>
#include <net/if.h>
#include <spawn.h>
#include <spdlog/spdlog.h>
#include <sys/wait.h>

#include <algorithm>
#include <stdexcept>

#include "engine/Scene.h"

extern char** environ;

namespace engine {

namespace {
bool AnyInterfaceUpBesidesLoopback() {
  ifaddrs* list = nullptr;
  // A failed query counts as no network.
  if (getifaddrs(&list) != 0) return false;
  bool up = false;
  for (ifaddrs* i = list; i && !up; i = i->ifa_next) {
    // An interface may carry no address at all, so the pointer is tested before the family is
    // read.
    const bool addressed =
        i->ifa_addr && (i->ifa_addr->sa_family == AF_INET || i->ifa_addr->sa_family == AF_INET6);
    up = addressed && (i->ifa_flags & IFF_UP) && (i->ifa_flags & IFF_RUNNING) &&
         !(i->ifa_flags & IFF_LOOPBACK);
  }
  freeifaddrs(list);
  return up;
}
}  // namespace

Application::Application(ApplicationOptions options)
    : options_(std::move(options)), screenSize_{kCanvasWidth, kCanvasHeight} {}

// Tells only whether some interface is up, not whether a server answers. Any such interface is
// reported as a local network, whatever its kind.
NetworkReachability Application::internetReachability() const {
  if (options_.forceOffline || !AnyInterfaceUpBesidesLoopback())
    return NetworkReachability::NotReachable;
  return NetworkReachability::ReachableViaLocalAreaNetwork;
}

Rect Application::safeArea() const {
  return {options_.safeLeft, options_.safeBottom,
          kCanvasWidth - options_.safeLeft - options_.safeRight,
          kCanvasHeight - options_.safeTop - options_.safeBottom};
}

bool Application::SetSafeInsets(float left, float top, float right, float bottom) {
  // The sums must stay strictly below the canvas size, so safeArea keeps a positive width and
  // height. All four values are tested before the first is stored.
  const bool fits = left >= 0 && top >= 0 && right >= 0 && bottom >= 0 &&
                    left + right < kCanvasWidth && top + bottom < kCanvasHeight;
  if (!fits) return false;
  options_.safeLeft = left;
  options_.safeTop = top;
  options_.safeRight = right;
  options_.safeBottom = bottom;
  return true;
}

bool Application::IsWebAddress(std::string_view url) {
  const bool webScheme = url.starts_with("https://") || url.starts_with("http://");
  const bool printable = std::all_of(url.begin(), url.end(), [](char c) {
    return static_cast<unsigned char>(c) > 0x20 && c != 0x7f;
  });
  return webScheme && printable && url.find("://") + 3 < url.size();
}

bool Application::OpenURL(std::string_view url) {
  if (!IsWebAddress(url)) {
    spdlog::warn("refused to open \"{}\": only http and https addresses are opened", url);
    return false;
  }
  // An argument vector and no shell: the address can never become part of a command.
  std::string program = options_.urlOpener;
  // The argument vector needs writable, null-terminated text, which a string_view does not
  // promise; hence the copies.
  std::string address(url);
  char* argv[] = {program.data(), address.data(), nullptr};
  pid_t pid = 0;
  if (posix_spawnp(&pid, program.c_str(), nullptr, nullptr, argv, environ) != 0) {
    spdlog::warn("could not start {} to open {}", program, address);
    return false;
  }
  openers_.push_back(pid);
  spdlog::info("opening {}", address);
  return true;
}

bool Application::SetClipboardText(std::string_view text) {
  const std::string copy(text);
  if (SDL_SetClipboardText(copy.c_str()) == 0) return true;
  spdlog::warn("the clipboard is not available: {}", SDL_GetError());
  return false;
}

std::string Application::ClipboardText() const {
  char* text = SDL_GetClipboardText();
  std::string copy = text ? text : "";
  // SDL allocates the returned text and the caller must release it, so it is copied first.
  SDL_free(text);
  return copy;
}

// With WNOHANG, waitpid returns 0 while the child still runs, and that id stays for the next
// frame. A collected child returns its id and an error returns -1; both are removed.
void Application::AfterUpdate() {
  // Reap finished openers so they leave no zombies behind.
  std::erase_if(openers_, [](pid_t pid) { return waitpid(pid, nullptr, WNOHANG) != 0; });
}

Application& App() {
  auto* app = Engine::Get().FindService<Application>();
  if (!app) throw std::logic_error("the engine has no application service");
  return *app;
}

}  // namespace engine
