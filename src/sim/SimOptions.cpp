// Parsing the simulator's command line.
#include "sim/SimOptions.h"

#include <fmt/format.h>

#include <CLI/CLI.hpp>
#include <limits>
#include <sstream>
#include <string_view>

#include "cli/ReadOption.h"
#include "sim/SeatStrategies.h"

namespace sim {

namespace {

constexpr int kUsageError = 2;

// "K/N" with 1 <= K <= N.
std::optional<Shard> ParseShard(const std::string& text) {
  int index = 0;
  int count = 0;
  char slash = 0;
  char extra = 0;
  std::istringstream in(text);
  if (!(in >> index >> slash >> count) || slash != '/' || in >> extra) return std::nullopt;
  if (count < 1 || index < 1 || index > count) return std::nullopt;
  return Shard{index, count};
}

bool Merging(int argc, const char* const* argv) {
  for (int arg = 1; arg < argc; ++arg)
    if (std::string_view(argv[arg]) == "--merge") return true;
  return false;
}

}  // namespace

MatchRange SliceOf(int matches, const std::optional<Shard>& shard) {
  if (!shard) return {0, matches};
  const auto boundary = [&](int slice) {
    return static_cast<int>(int64_t{matches} * slice / shard->count);
  };
  const int first = boundary(shard->index - 1);
  return {first, boundary(shard->index) - first};
}

ParsedSimCommandLine ParseSimCommandLine(int argc, const char* const* argv) {
  SimOptions o;
  std::string strategies = "priority";
  std::string shard;
  const bool merging = Merging(argc, argv);
  CLI::App cli{"pawnvale-sim: plays bot matches on the rules and prints speed, throws and wins."};
  std::string matches, players, seed, threads;
  CLI::Option* matchesOption =
      cli.add_option("--matches", matches, "number of matches to play")->required(!merging);
  CLI::Option* playersOption =
      cli.add_option("--players", players, "players per match: 2, 3 or 4")->required(!merging);
  CLI::Option* seedOption =
      cli.add_option("--seed", seed, "seed of the run; match m of seed s is always the same match")
          ->required(!merging);
  CLI::Option* threadsOption = cli.add_option("--threads", threads, "worker threads (default 1)");
  CLI::Option* strategy =
      cli.add_option("--strategy", strategies,
                     "priority or random, one for every seat or a comma-separated list per seat "
                     "in play (default priority)");
  CLI::Option* check = cli.add_flag("--check", o.match.check, "check the board after every move");
  CLI::Option* slice = cli.add_option(
      "--shard", shard, "K/N: play only the K-th of N equal slices of the matches (1 <= K <= N)");
  cli.add_option("--merge", o.merge,
                 "combine the --json results of every slice of one run into the figures of the "
                 "whole run")
      ->expected(1, std::numeric_limits<int>::max())
      ->excludes(matchesOption, playersOption, seedOption, threadsOption, strategy, check, slice);
  cli.add_flag("--json", o.json, "print the results as one JSON object on one line");
  try {
    cli.parse(argc, argv);
  } catch (const CLI::ParseError& e) {
    std::ostringstream out;
    const int code = cli.exit(e, out, out);
    return {std::nullopt, code == 0 ? 0 : kUsageError, out.str()};
  }
  if (merging) return {o, 0, ""};
  for (const auto& error : {
           cli::ReadOption(*matchesOption, matches, 1, std::numeric_limits<int>::max(), o.matches),
           cli::ReadOption(*playersOption, players, 2, rules::kSeats, o.match.players),
           cli::ReadOption(*seedOption, seed, uint64_t{0}, std::numeric_limits<uint64_t>::max(),
                           o.seed),
           cli::ReadOption(*threadsOption, threads, 1, kMaxThreads, o.threads),
       }) {
    if (!error.empty()) return {std::nullopt, kUsageError, error};
  }
  if (!shard.empty()) {
    o.shard = ParseShard(shard);
    if (!o.shard) {
      return {std::nullopt, kUsageError,
              fmt::format("--shard: \"{}\" is not K/N with 1 <= K <= N\n", shard)};
    }
    if (o.shard->count > o.matches) {
      return {std::nullopt, kUsageError,
              fmt::format("--shard: {} slices of {} matches; use at most one slice a match\n",
                          o.shard->count, o.matches)};
    }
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
