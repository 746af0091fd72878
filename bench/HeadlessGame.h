// The real game booted headless on a temporary data folder, for benchmarks of whole frames.
#pragma once

#include <benchmark/benchmark.h>

#include <filesystem>
#include <memory>
#include <string>

#include "app/Driver.h"
#include "app/Game.h"
#include "engine/PreferenceStore.h"

namespace bench {

class HeadlessGame {
 public:
  // Boots with `options` (headless and the data folder are filled in); check error() after.
  explicit HeadlessGame(app::GameOptions options) {
    std::string folder =
        (std::filesystem::temp_directory_path() / "pawnvale-bench-XXXXXX").string();
    if (!mkdtemp(folder.data())) {
      error_ = "no temporary folder";
      return;
    }
    folder_ = folder;
    options.headless = true;
    options.dataDir = folder_;
    auto boot = app::Game::Boot(options);
    game_ = std::move(boot.game);
    error_ = boot.error;
  }
  ~HeadlessGame() {
    game_.reset();
    if (!folder_.empty()) std::filesystem::remove_all(folder_);
  }
  HeadlessGame(const HeadlessGame&) = delete;
  HeadlessGame& operator=(const HeadlessGame&) = delete;

  app::Game* game() { return game_.get(); }
  const std::string& error() const { return error_; }

  // A named player past the loading screen onto the home panel, with the start-up advert closed;
  // an error names what could not be tapped.
  std::string ReachHome(app::Driver& driver) {
    game_->engine().prefs().SetString("PlayerName", "Bench");
    driver.Advance(15);
    std::string error = driver.Tap("InterstitialPanel/CloseAdButton");
    driver.Advance(1);  // the advert's closing
    return error;
  }

  // One frame of game time at 60 frames a second, drawn.
  void DrawnFrame() {
    game_->Step(1.0 / 60);
    game_->DrawFrame();
  }
  // A frame as a window draws it: only what changed since the frame it shows.
  void WindowFrame() {
    game_->Step(1.0 / 60);
    game_->DrawFrameIfChanged();
  }

 private:
  std::filesystem::path folder_;
  std::unique_ptr<app::Game> game_;
  std::string error_;
};

// The menu as a player starts it: from the launcher, with a fixed seed.
inline app::GameOptions LauncherOptions() {
  app::GameOptions options;
  options.seed = 7;
  options.startScene = "Launcher";
  return options;
}

// Plays a game started at the launcher on to its home screen; null, with the benchmark skipped,
// when it does not get there.
inline std::unique_ptr<app::Driver> HomeScreen(HeadlessGame& headless, benchmark::State& state) {
  if (!headless.game()) {
    state.SkipWithError(headless.error().c_str());
    return nullptr;
  }
  auto driver = std::make_unique<app::Driver>(*headless.game());
  if (const std::string error = headless.ReachHome(*driver); !error.empty()) {
    state.SkipWithError(error.c_str());
    return nullptr;
  }
  return driver;
}

}  // namespace bench
