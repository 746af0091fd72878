// The running game: data folder, single-instance lock, log, store, engine with its services,
// art and scenes, and a display. The program's main loop, the scripted driver and the
// component-test harness all drive this one object.
#pragma once

#include <chrono>
#include <filesystem>
#include <memory>
#include <optional>
#include <string>
#include <string_view>

#include "app/GameOptions.h"
#include "engine/Display.h"
#include "engine/Engine.h"
#include "engine/InstanceLock.h"

namespace engine {
class Renderer;
}

namespace app {

class Game {
 public:
  struct BootResult {
    std::unique_ptr<Game> game;
    std::string error;  // for standard error; the program exits 1
  };
  static BootResult Boot(const GameOptions& options);
  Game() = default;  // empty; Boot makes a running one
  ~Game();

  engine::Engine& engine() { return *engine_; }
  engine::Renderer& renderer() { return *renderer_; }
  const std::filesystem::path& dataDir() const { return dataDir_; }
  const GameOptions& options() const { return options_; }

  // One frame of `dt` seconds: window events, the engine's frame, and drawing where it is seen.
  // Returns false once the window was closed.
  bool Step(double dt);
  // Draws the current state to the window (or, headless, to the off-screen surface).
  void DrawFrame();
  // DrawFrame, unless the frame is the one the window shows already.
  void DrawFrameIfChanged();
  // Draws the current state and writes it as PNG.
  bool Screenshot(const std::filesystem::path& file);
  // Presses the named key through the window's keyboard path; false for no key name.
  bool PressKey(std::string_view name) { return display_->PressKey(name); }
  // Resizes the window (headless: the frame) as a person dragging its edge would; the scenes take
  // the new shape on the next frame. False when the display refused.
  bool ResizeWindow(WindowSize size);
  // The main loop until quit, a finished script or --run-for; returns the exit code.
  int Run();

 private:
  bool DueForDrawing();
  void TellOfFailedSaves();

  GameOptions options_;
  std::filesystem::path dataDir_;
  std::optional<engine::InstanceLock> lock_;
  std::unique_ptr<engine::Display> display_;
  std::unique_ptr<engine::Engine> engine_;
  std::unique_ptr<engine::Renderer> renderer_;
  bool firstFrameDrawn_ = false;
  // Set by the store from inside a failed write; the toast waits for the end of the frame.
  bool failedSaveUntold_ = false;
  std::chrono::steady_clock::time_point lastDrawn_;
};

// $XDG_DATA_HOME/pawnvale when that is absolute, else ~/.local/share/pawnvale with the home
// from HOME or the password database; empty when there is no home at all.
std::filesystem::path DefaultDataDir();

}  // namespace app
