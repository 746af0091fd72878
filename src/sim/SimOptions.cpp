// Parsing the simulator's command line.
#include "sim/SimOptions.h"

#include <fmt/format.h>

#include <CLI/CLI.hpp>
#include <limits>
#include <sstream>

#include "cli/ReadOption.h"
#include "sim/SeatStrategies.h"

namespace sim {

namespace {

constexpr int kUsageError = 2;

}  // namespace

ParsedSimCommandLine ParseSimCommandLine(int argc, const char* const* argv) {
  SimOptions o;
  std::string strategies = "priority";
  CLI::App cli{"pawnvale-sim: plays bot matches on the rules and prints speed, throws and wins."};
  std::string matches, players, seed, threads;
  const auto* matchesOption =
      cli.add_option("--matches", matches, "number of matches to play")->required();
  const auto* playersOption =
      cli.add_option("--players", players, "players per match: 2, 3 or 4")->required();
  const auto* seedOption =
      cli.add_option("--seed", seed, "seed of the run; match m of seed s is always the same match")
          ->required();
  const auto* threadsOption = cli.add_option("--threads", threads, "worker threads (default 1)");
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
  for (const auto& error : {
           cli::ReadOption(*matchesOption, matches, 1, std::numeric_limits<int>::max(), o.matches),
           cli::ReadOption(*playersOption, players, 2, rules::kSeats, o.match.players),
           cli::ReadOption(*seedOption, seed, uint64_t{0}, std::numeric_limits<uint64_t>::max(),
                           o.seed),
           cli::ReadOption(*threadsOption, threads, 1, kMaxThreads, o.threads),
       }) {
    if (!error.empty()) return {std::nullopt, kUsageError, error};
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
