// The simulator program from command line to exit status.
#include "sim/SimProgram.h"

#include <fmt/core.h>

#include <cstdio>

#include "sim/DieCheck.h"
#include "sim/Fairness.h"
#include "sim/SimMerge.h"
#include "sim/SimOptions.h"
#include "sim/SimReport.h"
#include "sim/SimRun.h"

namespace sim {

namespace {

// Runs what the command line asked for and turns the outcome into an exit status: 0 for success, 1
// for a broken match or an unfair die, 2 for refused input. SimMain tries merging, verifying and
// judging in turn before plain playing. Results go to standard output and complaints to standard
// error.
constexpr int kRefused = 2;

int Report(const SimOptions& options, const SimResult& result, bool json) {
  fmt::print("{}", json ? FormatJson(options, result) : FormatText(options, result));
  if (!result.summary.firstBroken) return 0;
  fmt::print(stderr, "{}", FormatBroken(options, *result.summary.firstBroken));
  return 1;
}

int ReportFairness(const SimOptions& options) {
  const FairnessTally tally = TallyThrows(options, MatchDice(options.seed));
  fmt::print("{}", FormatFairness(options, tally));
  // A broken match settles the status before the die is judged, though the report has already been
  // printed.
  if (tally.firstBroken) {
    fmt::print(stderr, "{}", FormatBroken(options, *tally.firstBroken));
    return 1;
  }
  return Unfair(tally, options.match.players) ? 1 : 0;
}

}  // namespace

int SimMain(int argc, const char* const* argv) {
  const ParsedSimCommandLine parsed = ParseSimCommandLine(argc, argv);
  if (!parsed.options) {
    fmt::print(parsed.exitCode == 0 ? stdout : stderr, "{}", parsed.message);
    return parsed.exitCode;
  }
  if (!parsed.options->merge.empty()) {
    const MergedRun merged = MergeSliceFiles(parsed.options->merge);
    if (!merged.options) {
      fmt::print(stderr, "{}\n", merged.error);
      return kRefused;
    }
    // The JSON choice comes from this command line, since the merged options describe the run that
    // was sliced.
    return Report(*merged.options, merged.result, parsed.options->json);
  }
  const SimOptions& options = *parsed.options;
  if (options.verify) {
    fmt::print("{}", FormatVerify(options));
    return 0;
  }
  if (options.fairness) return ReportFairness(options);
  return Report(options, RunSim(options), options.json);
}

}  // namespace sim
