// The simulator program from command line to exit status.
#include "sim/SimProgram.h"

#include <fmt/core.h>

#include <cstdio>

#include "sim/SimOptions.h"
#include "sim/SimReport.h"
#include "sim/SimRun.h"

namespace sim {

int SimMain(int argc, const char* const* argv) {
  const ParsedSimCommandLine parsed = ParseSimCommandLine(argc, argv);
  if (!parsed.options) {
    fmt::print(parsed.exitCode == 0 ? stdout : stderr, "{}", parsed.message);
    return parsed.exitCode;
  }
  const SimOptions& options = *parsed.options;
  const SimResult result = RunSim(options);
  fmt::print("{}", options.json ? FormatJson(options, result) : FormatText(options, result));
  if (!result.summary.firstBroken) return 0;
  fmt::print(stderr, "{}", FormatBroken(options, *result.summary.firstBroken));
  return 1;
}

}  // namespace sim
