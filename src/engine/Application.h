// What the game asks of the machine it runs on: its data folder, whether the network is
// reachable, the screen's safe area, opening a web page in the browser, the clipboard, and
// quitting.
#pragma once

#include <sys/types.h>

#include <filesystem>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "engine/Engine.h"
#include "engine/Geometry.h"

namespace engine {

enum class NetworkReachability {
  NotReachable,
  ReachableViaCarrierDataNetwork,
  ReachableViaLocalAreaNetwork
};

struct ApplicationOptions {
  std::filesystem::path dataDir;
  bool forceOffline = false;
  // Insets from the canvas edges, in canvas units: left, top, right, bottom.
  float safeLeft = 0, safeTop = 0, safeRight = 0, safeBottom = 0;
  // The program that opens web pages; tests point it at a recorder.
  std::string urlOpener = "xdg-open";
};

class Application : public EngineService {
 public:
  explicit Application(ApplicationOptions options);

  const std::filesystem::path& persistentDataPath() const { return options_.dataDir; }
  NetworkReachability internetReachability() const;
  // The part of the canvas (y-up) that no screen furniture covers.
  Rect safeArea() const;
  // New insets at run time (a rotated or resized screen), in canvas units: left, top, right,
  // bottom. False, with nothing changed, for negative insets or insets that leave no room.
  bool SetSafeInsets(float left, float top, float right, float bottom);
  // The screen the safe area lies on, in canvas units; {0, 0} while there is nothing to show on.
  Vec2 screenSize() const { return screenSize_; }
  void SetScreenSize(Vec2 size) { screenSize_ = size; }

  // Opens an http or https address in the browser; anything else is refused with a log line.
  bool OpenURL(std::string_view url);
  static bool IsWebAddress(std::string_view url);

  // The desktop's clipboard; false, with a log line, where there is none.
  bool SetClipboardText(std::string_view text);
  std::string ClipboardText() const;

  void Quit() { quitRequested_ = true; }
  bool quitRequested() const { return quitRequested_; }

  void AfterUpdate() override;

 private:
  ApplicationOptions options_;
  Vec2 screenSize_;
  bool quitRequested_ = false;
  std::vector<pid_t> openers_;
};

// The application service of the current engine.
Application& App();

}  // namespace engine
