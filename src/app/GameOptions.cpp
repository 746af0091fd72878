/*
 * Turns the command line into GameOptions, or into an exit code and a text for the caller to
 * print. CLI11 fills most fields directly while it parses; the seed, run time and window size
 * arrive as text and are read afterwards with their own range checks. The session and advert
 * settings are tried out last, so that a bad one is refused before Game::Boot starts.
 */
#include "app/GameOptions.h"

#include <fmt/format.h>

#include <CLI/CLI.hpp>
#include <limits>
#include <map>

#include "cli/ReadOption.h"
#include "platform/AdConfig.h"
#include "record/MatchSessionText.h"

namespace app {

namespace {

// For values refused after CLI11 has finished; errors that CLI11 finds itself carry its own exit
// codes.
constexpr int kUsageError = 2;

}  // namespace

ParsedCommandLine ParseCommandLine(int argc, const char* const* argv) {
  GameOptions o;
  CLI::App cli{
      "Pawnvale: a Ludo game for two to four players, at one screen or against the computer."};
  // Options are bound to the fields of `o` by reference, so one that is not given leaves its field
  // at the default.
  cli.add_flag("--headless", o.headless, "run with no window and no sound device");
  cli.add_flag("--fast", o.fast, "run time as fast as the machine allows, in a visible window");
  cli.add_flag("--verbose", o.verbose, "log debugging lines to standard error");
  cli.add_flag("--offline", o.offline, "behave as if no network were reachable");
  cli.add_option("--data-dir", o.dataDir,
                 "folder for the player's data (default ~/.local/share/pawnvale)");
  // Bound by reference as well, so these strings have to outlive the parse call.
  std::string seedText, runForText, windowSizeText;
  const auto* seed = cli.add_option("--seed", seedText, "seed of the random generator");
  cli.add_option("--script", o.script, "run a driver script, then exit 0 if every expectation held")
      ->check(CLI::ExistingFile);
  const auto* runFor = cli.add_option("--run-for", runForText, "seconds to run before exiting");
  cli.add_option("--screenshot", o.screenshot, "PNG file to write with the last frame");
  cli.add_option("--art-sheet", o.artSheet,
                 "write every picture of the game on one PNG sheet and exit");
  cli.add_option("--start-scene", o.startScene,
                 "scene to start in (Splash, Launcher, GameOffline)");
  cli.add_option("--session", o.session, "match session fields, e.g. playercount=4,isbot=0");
  cli.add_option("--ads", o.ads,
                 "advert settings, e.g. primary.rewarded=nofill,secondary.interstitial=nofill,"
                 "rewarded.seconds=2,primary.rewarded=fail");
  cli.add_option("--safe-area", o.safeArea, "screen insets left,top,right,bottom in canvas units");
  cli.add_option("--tournament-address", o.tournamentAddress,
                 "http(s) address the tournament number is downloaded from");
  cli.add_flag("--all-seats-computer", o.allSeatsComputer,
               "the computer's move priority plays every seat of a match");
  cli.add_flag("--run-until-match-end", o.runUntilMatchEnd,
               "exit once a match has a winner, printing the winner and the number of throws");
  const auto* windowSize =
      cli.add_option("--window-size", windowSizeText,
                     "the window's size WIDTHxHEIGHT in pixels (headless: the frame's), "
                     "default 540x960");
  const std::map<std::string, engine::RendererChoice> renderers{
      {"auto", engine::RendererChoice::Auto},
      {"software", engine::RendererChoice::Software},
      {"accelerated", engine::RendererChoice::Accelerated}};
  // The transformer turns the word into its enum value during the parse; a word outside the map,
  // such as "gl", ends as a ParseError.
  cli.add_option("--renderer", o.renderer,
                 "how a window draws: auto (OpenGL only on a graphics device), software or "
                 "accelerated")
      ->transform(CLI::CheckedTransformer(renderers));
  try {
    cli.parse(argc, argv);
  } catch (const CLI::ParseError& e) {
    std::ostringstream out, err;
    // The texts are caught in streams instead of being printed, which leaves the output to the
    // caller.
    const int code = cli.exit(e, out, err);
    return {std::nullopt, code, out.str() + err.str()};
  }
  // Both values are read before the loop starts, and the first error in list order is returned:
  // with a bad seed and a bad run time, only the seed is reported.
  for (const auto& error :
       {cli::ReadOption(*seed, seedText, uint64_t{0}, std::numeric_limits<uint64_t>::max(), o.seed),
        cli::ReadOption(*runFor, runForText, 0.0, kLongestRunSeconds, o.runFor)}) {
    if (!error.empty()) return {std::nullopt, kUsageError, error};
  }
  // The count tells an option that was given from one that was not; without it the default size in
  // `o` stays.
  if (windowSize->count() > 0) {
    if (auto error = ReadWindowSize(windowSizeText, o.windowSize); !error.empty())
      return {std::nullopt, kUsageError, fmt::format("--window-size: {}\n", error)};
  }
  // This session is only a trial and is dropped. `o.session` keeps the text, and Game::Boot
  // applies it again to the session it really uses; the advert settings below go the same way.
  record::MatchSession session;
  if (auto error = record::ApplySessionSettings(session, o.session); !error.empty())
    return {std::nullopt, kUsageError, fmt::format("--session: {}\n", error)};
  platform::AdConfig ads;
  if (auto error = platform::ApplyAdSettings(ads, o.ads); !error.empty())
    return {std::nullopt, kUsageError, fmt::format("--ads: {}\n", error)};
  return {o, 0, ""};
}

}  // namespace app
