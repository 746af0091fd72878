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

// Turns the command line into SimOptions, or into an exit code and a message. The mode options are
// looked for first, since they decide which other options are required. CLI11 then checks how the
// options combine and gathers the numbers as text, which ReadOption converts within given limits.
// Merging and verifying return early; playing and judging go on to the checks between options and
// to the strategy list.
constexpr int kUsageError = 2;

// "K/N" with 1 <= K <= N.
std::optional<Shard> ParseShard(const std::string& text) {
  int index = 0;
  int count = 0;
  char slash = 0;
  char extra = 0;
  std::istringstream in(text);
  // The last read succeeds only if something other than white space follows the count, so "2/4x"
  // is refused while "2/4" passes.
  if (!(in >> index >> slash >> count) || slash != '/' || in >> extra) return std::nullopt;
  if (count < 1 || index < 1 || index > count) return std::nullopt;
  return Shard{index, count};
}

bool Given(int argc, const char* const* argv, std::string_view option) {
  for (int arg = 1; arg < argc; ++arg)
    if (std::string_view(argv[arg]) == option) return true;
  return false;
}

constexpr const char* kFooter =
    "A match's die is a PCG32 seeded once with the match's 64-bit seed, throwing each face as a "
    "whole number from 1 to 6; throws a script forces are not the die's. The fingerprint a "
    "match shows from its start is SHA-256 over the seed's 8 bytes, least significant byte "
    "first, as its first 12 hex digits: --verify SEED prints it with the die's first throws.";

}  // namespace

MatchRange SliceOf(int matches, const std::optional<Shard>& shard) {
  if (!shard) return {0, matches};
  // Each slice ends where the next begins, so none overlap and no match is left out. Ten matches
  // in three slices have the boundaries 0, 3, 6 and 10, giving 3, 3 and 4 matches. The product is
  // taken in 64 bits because matches times slice can exceed an int.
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
  // These have to be known before the options are declared, because required() below is set from
  // them.
  const bool merging = Given(argc, argv, "--merge");
  const bool verifying = Given(argc, argv, "--verify");
  const bool judging = Given(argc, argv, "--fairness");
  const bool playing = !merging && !verifying && !judging;
  CLI::App cli{"pawnvale-sim: plays bot matches on the rules and prints speed, throws and wins."};
  cli.footer(kFooter);
  // Numbers are taken as text so that ReadOption, not CLI11, converts them and words the errors.
  std::string verifySeed, throws;
  std::string matches, players, seed, threads;
  CLI::Option* matchesOption = cli.add_option("--matches", matches, "number of matches to play")
                                   ->required(!merging && !verifying);
  CLI::Option* playersOption =
      cli.add_option("--players", players, "players per match: 2, 3 or 4 (--fairness: default 4)")
          ->required(playing);
  CLI::Option* seedOption =
      cli.add_option("--seed", seed,
                     "seed of the run; match m of seed s is always the same match (--fairness: "
                     "default 0)")
          ->required(playing);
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
  CLI::Option* verifyOption =
      cli.add_option("--verify", verifySeed,
                     "print the fingerprint of a match's die seed and the first throws the die "
                     "gives, to check a match's throws against")
          ->excludes(matchesOption, playersOption, seedOption, threadsOption, strategy, check,
                     slice)
          ->excludes("--merge");
  // Giving --throws without --verify is a parse error, so its value need not be looked at in the
  // other modes.
  CLI::Option* throwsOption =
      cli.add_option("--throws", throws, "with --verify: how many throws to print (default 60)")
          ->needs(verifyOption);
  cli.add_flag("--fairness", o.fairness,
               "count each face by seat and over all throws of the matches, with a chi-square "
               "test and the longest run of sixes; exits 1 when a p-value is below 1e-6")
      ->excludes(verifyOption)
      ->excludes("--merge");
  cli.add_flag("--json", o.json, "print the results as one JSON object on one line");
  try {
    cli.parse(argc, argv);
  } catch (const CLI::ParseError& e) {
    std::ostringstream out;
    // Both output streams are the string, so nothing is printed here and the caller chooses where
    // it goes. CLI11 returns 0 for help and various other codes for errors, which all become 2.
    const int code = cli.exit(e, out, out);
    return {std::nullopt, code == 0 ? 0 : kUsageError, out.str()};
  }
  // The options that a merge excludes were already refused by the parser, so no numbers are left
  // to convert.
  if (merging) return {o, 0, ""};
  if (verifying) {
    uint64_t dieSeed = 0;
    // The braced list runs both reads, in order, before the loop looks at either result; with two
    // mistakes the first listed is reported.
    for (const auto& error : {
             cli::ReadOption(*verifyOption, verifySeed, uint64_t{0},
                             std::numeric_limits<uint64_t>::max(), dieSeed),
             cli::ReadOption(*throwsOption, throws, 1, kMaxVerifyThrows, o.throws),
         }) {
      if (!error.empty()) return {std::nullopt, kUsageError, error};
    }
    // Set only after both reads succeed, as the presence of a value is what selects verifying in
    // SimMain.
    o.verify = dieSeed;
    return {o, 0, ""};
  }
  if (judging && !shard.empty()) {
    return {std::nullopt, kUsageError,
            "--fairness: --shard is not supported, as the slices' counts are not merged; use "
            "--threads to share the matches out\n"};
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
  if (!shard.empty()) {
    o.shard = ParseShard(shard);
    if (!o.shard) {
      return {std::nullopt, kUsageError,
              fmt::format("--shard: \"{}\" is not K/N with 1 <= K <= N\n", shard)};
    }
    // With no more slices than matches, neighbouring boundaries differ by at least one, so no
    // slice is empty.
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
  // This waits until the player count has passed its range check, because the seats in play follow
  // from it.
  const ParsedStrategies parsed = ParseStrategies(strategies, o.match.players);
  // The strategy errors carry no line end of their own, and SimMain prints the message as it
  // stands.
  if (!parsed.error.empty()) return {std::nullopt, kUsageError, parsed.error + "\n"};
  o.match.strategies = parsed.strategies;
  return {o, 0, ""};
}

}  // namespace sim
