// How the game was asked to run, from its command line.
#pragma once

#include <cstdint>
#include <filesystem>
#include <optional>
#include <string>
#include <string_view>

#include "app/WindowSize.h"
#include "engine/RendererChoice.h"

namespace app {

// Longer than any run or script wait a person means; a day of game time.
inline constexpr double kLongestRunSeconds = 24 * 3600;

struct GameOptions {
  bool headless = false;
  bool fast = false;  // virtual time in a visible window
  bool verbose = false;
  bool offline = false;
  std::optional<std::filesystem::path> dataDir;
  std::optional<uint64_t> seed;
  std::optional<std::filesystem::path> script;
  std::optional<double> runFor;
  std::optional<std::filesystem::path> screenshot;
  std::optional<std::filesystem::path> artSheet;
  std::string startScene = "Splash";
  std::string session;
  std::string ads;       // advert settings, e.g. "primary.rewarded=nofill,rewarded.seconds=2"
  std::string safeArea;  // "left,top,right,bottom" in canvas units
  std::string tournamentAddress;
  bool allSeatsComputer = false;
  bool runUntilMatchEnd = false;
  engine::RendererChoice renderer = engine::RendererChoice::Auto;
  WindowSize windowSize;
};

struct ParsedCommandLine {
  std::optional<GameOptions> options;  // empty: exit with `exitCode` after printing `message`
  int exitCode = 0;
  std::string message;
};

ParsedCommandLine ParseCommandLine(int argc, const char* const* argv);

}  // namespace app
