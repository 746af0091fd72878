// The fixture for component tests: the real game booted headless with a fresh data folder and a
// fixed seed, driven frame by frame in virtual time through the same input path as a player.
#pragma once

#include <gtest/gtest.h>

#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "app/Driver.h"
#include "app/Game.h"
#include "engine/PreferenceStore.h"
#include "support/TempDir.h"

namespace testsupport {

class GameHarness : public ::testing::Test {
 protected:
  static constexpr uint64_t kSeed = 20261222;

  // Boots the game in `scene` (after its first frame, so the scene is loaded).
  void Boot(const std::string& scene = "Splash", const std::string& session = "",
            bool allSeatsComputer = false);
  // The options Boot starts from: headless, the fixture's data folder and seed, in `scene`.
  app::GameOptions HeadlessOptions(const std::string& scene) const;
  void BootWith(const app::GameOptions& options);
  void TearDown() override;

  void Advance(double seconds) { driver_->Advance(seconds); }
  void Frame() { driver_->Frame(); }
  // Taps the object and runs the frame that delivers the tap.
  void Tap(const std::string& path);
  void Back();
  void Type(const std::string& text);
  std::string Text(const std::string& path);
  bool IsActive(const std::string& path);
  std::string ActiveScene();
  // Closes what the menu puts up as it starts, as a player would: the start-up advert, then a
  // waiting daily reward or the review request.
  void CloseStartUpPrompts();
  engine::PreferenceStore& Prefs() { return game_->engine().prefs(); }
  // Every active button of the loaded scenes, by object path.
  std::vector<std::string> ButtonPaths();
  std::filesystem::path Screenshot(const std::string& name);

  TempDir dataDir_;
  std::unique_ptr<app::Game> game_;
  std::optional<app::Driver> driver_;
};

}  // namespace testsupport
