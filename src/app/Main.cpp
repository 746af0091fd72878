/*
 * Turns the command line into an exit status along one of three paths: print the parser's message
 * and stop, write the art sheet without a game, or boot the game and run it.
 */
#include "app/Main.h"

#include <fmt/format.h>

#include "app/Game.h"
#include "app/GameOptions.h"
#include "art/ArtRegistry.h"
#include "art/ArtSheet.h"
#include "engine/Display.h"

namespace app {

namespace {
int WriteArtSheet(const std::filesystem::path& file) {
  constexpr int kCellSize = 240;
  art::RegisterArt();
  if (!art::WriteArtSheet(file, kCellSize)) {
    fmt::print(stderr, "pawnvale: could not write {}\n", file.string());
    return 1;
  }
  fmt::print("wrote {}\n", file.string());
  return 0;
}
}  // namespace

int Main(int argc, char** argv) {
  const ParsedCommandLine parsed = ParseCommandLine(argc, argv);
  if (!parsed.options) {
    // Exit code 0 marks a message that is no failure, so it goes to standard output; the rest go
    // to standard error.
    fmt::print(parsed.exitCode == 0 ? stdout : stderr, "{}", parsed.message);
    return parsed.exitCode;
  }
  const GameOptions& options = *parsed.options;
  if (options.artSheet) return WriteArtSheet(*options.artSheet);
  // Before the window opens, so a SIGTERM during start-up still ends the run as interrupted.
  engine::InstallTerminationHandler();
  auto boot = Game::Boot(options);
  if (!boot.game) {
    fmt::print(stderr, "pawnvale: {}\n", boot.error);
    return 1;
  }
  return boot.game->Run();
}

}  // namespace app
