// Parsing the simulator's command line.
#include "sim/SimOptions.h"

#include <fmt/format.h>

#include <CLI/CLI.hpp>
#include <limits>
#include <sstream>

#include "sim/SeatStrategies.h"

namespace sim {

namespace {

constexpr int kUsageError = 2;

}  // namespace

ParsedSimCommandLine ParseSimCommandLine(int argc, const char* const* argv) {
  SimOptions o;
  std::string strategies = "priority";
  CLI::App cli{"pawnvale-sim: plays bot matches on the rules and prints speed, throws and wins."};
  cli.add_option("--matches", o.matches, "number of matches to play")
      ->required()
      ->check(CLI::Range(1, std::numeric_limits<int>::max()));
  cli.add_option("--players", o.match.players, "players per match: 2, 3 or 4")
      ->required()
      ->check(CLI::Range(2, rules::kSeats));
  cli.add_option("--seed", o.seed, "seed of the run; match m of seed s is always the same match")
      ->required();
  cli.add_option("--threads", o.threads, "worker threads (default 1)")
      ->check(CLI::Range(1, kMaxThreads));
  cli.add_option("--strategy", strategies,
                 "priority or random, one for every seat or a comma-separated list per seat in "
                 "play (default priority)");
  cli.add_flag("--check", o.match.check, "check the board after every move");
  cli.add_flag("--json", o.json, "print the results as one JSON object on one line");
  try {
    cli.parse(argc, argv);
  } catch (const CLI::ParseError& e) {
    std::ostringstream out;
    const int code = cli.exit(e, out, out);
    return {std::nullopt, code == 0 ? 0 : kUsageError, out.str()};
  }
  if (o.threads > o.matches) {
    return {std::nullopt, kUsageError,
            fmt::format("--threads: {} threads for {} matches; use at most one thread a match\n",
                        o.threads, o.matches)};
  }
  const ParsedStrategies parsed = ParseStrategies(strategies, o.match.players);
  if (!parsed.error.empty()) return {std::nullopt, kUsageError, parsed.error + "\n"};
  o.match.strategies = parsed.strategies;
  return {o, 0, ""};
}

}  // namespace sim
