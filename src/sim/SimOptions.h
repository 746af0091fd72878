// How the simulator was asked to run, from its command line.
#pragma once

#include <cstdint>
#include <optional>
#include <string>

#include "match/rules/BotMatch.h"

namespace sim {

// More worker threads than this is a typing slip, not a machine.
inline constexpr int kMaxThreads = 1024;

struct SimOptions {
  int matches = 1;
  uint64_t seed = 0;
  int threads = 1;
  bool json = false;
  rules::BotMatchOptions match;  // players, strategy per seat, board checks
};

struct ParsedSimCommandLine {
  std::optional<SimOptions> options;  // empty: exit with `exitCode` after printing `message`
  int exitCode = 0;
  std::string message;
};

// Any mistake on the command line exits 2 with a message naming it; --help exits 0.
ParsedSimCommandLine ParseSimCommandLine(int argc, const char* const* argv);

}  // namespace sim
