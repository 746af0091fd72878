#include "app/Game.h"

#include <SDL.h>
#include <fmt/format.h>
#include <pwd.h>
#include <spdlog/spdlog.h>
#include <unistd.h>

#include <array>
#include <chrono>
#include <cstdlib>
#include <random>
#include <utility>

#include "app/Driver.h"
#include "app/MatchWatcher.h"
#include "app/ScriptRunner.h"
#include "art/ArtRegistry.h"
#include "cli/ReadNumber.h"
#include "engine/Application.h"
#include "engine/Audio.h"
#include "engine/EventSystem.h"
#include "engine/Input.h"
#include "engine/Log.h"
#include "engine/PreferenceStore.h"
#include "engine/Renderer.h"
#include "engine/TweenManager.h"
#include "platform/AdConfig.h"
#include "platform/Toast.h"
#include "record/MatchSessionText.h"
#include "scenes/GameScenes.h"

namespace app {

namespace {

constexpr double kFrameSeconds = Driver::kFrameSeconds;
// Far longer than any match the computer plays to its end.
constexpr double kLongestMatchSeconds = 4 * 3600;
// A frame that took longer (a stall, a debugger) counts as this much, so the game never jumps.
constexpr double kLongestFrame = 0.1;
// A shell's exit status for a command ended by a signal is this plus the signal's number.
constexpr int kKilledBySignal = 128;
constexpr std::string_view kCannotSave =
    "Progress cannot be saved: the disk is full or not writable.";

bool ParseSafeArea(const std::string& text, engine::ApplicationOptions& app) {
  if (text.empty()) return true;
  std::array<float, 4> insets{};  // left, top, right, bottom
  std::string_view rest = text;
  for (size_t i = 0; i < insets.size(); ++i) {
    const size_t comma = i + 1 < insets.size() ? rest.find(',') : std::string_view::npos;
    if (i + 1 < insets.size() && comma == std::string_view::npos) return false;
    const auto read = cli::ReadNumber<double>(rest.substr(0, comma), 0, engine::kCanvasHeight);
    if (!read.value) return false;
    insets[i] = static_cast<float>(*read.value);
    rest = comma == std::string_view::npos ? std::string_view{} : rest.substr(comma + 1);
  }
  const auto [l, t, r, b] = insets;
  if (l + r >= engine::kCanvasWidth || t + b >= engine::kCanvasHeight) return false;
  app.safeLeft = l;
  app.safeTop = t;
  app.safeRight = r;
  app.safeBottom = b;
  return true;
}

// Taken while the program's statics are set up, just before main().
const auto kProgramStart = std::chrono::steady_clock::now();

double MillisecondsSinceStart() {
  return std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - kProgramStart)
      .count();
}

}  // namespace

std::filesystem::path DefaultDataDir() {
  // The XDG rules ignore a relative XDG_DATA_HOME: it would follow the current folder.
  if (const char* xdg = std::getenv("XDG_DATA_HOME"); xdg && *xdg == '/')
    return std::filesystem::path(xdg) / "pawnvale";
  std::filesystem::path home;
  if (const char* variable = std::getenv("HOME"); variable && *variable) {
    home = variable;
  } else if (const passwd* account = getpwuid(getuid()); account && account->pw_dir) {
    home = account->pw_dir;
  }
  if (home.empty()) return {};
  return home / ".local" / "share" / "pawnvale";
}

Game::BootResult Game::Boot(const GameOptions& options) {
  auto game = std::make_unique<Game>();
  game->options_ = options;
  game->dataDir_ = options.dataDir.value_or(DefaultDataDir());
  if (game->dataDir_.empty())
    return {nullptr, "there is no home folder for the data: set HOME or give --data-dir"};

  engine::ApplicationOptions appOptions{game->dataDir_, options.offline};
  if (!ParseSafeArea(options.safeArea, appOptions)) {
    return {
        nullptr,
        fmt::format("--safe-area \"{}\" is not four insets left,top,right,bottom that leave room",
                    options.safeArea)};
  }
  record::MatchSession session;
  if (auto error = record::ApplySessionSettings(session, options.session); !error.empty()) {
    return {nullptr, fmt::format("--session: {}", error)};
  }
  platform::AdConfig ads;
  if (auto error = platform::ApplyAdSettings(ads, options.ads); !error.empty()) {
    return {nullptr, fmt::format("--ads: {}", error)};
  }

  // The lock comes first: a second copy of the game must not touch the first one's files.
  auto lock = engine::InstanceLock::Acquire(game->dataDir_);
  if (!lock.lock) {
    if (lock.heldByAnother) {
      return {nullptr, fmt::format("Pawnvale is already running with the data folder {}",
                                   game->dataDir_.string())};
    }
    return {nullptr, lock.error};
  }
  game->lock_ = std::move(lock.lock);
  engine::SetUpLog(game->dataDir_, options.verbose);

  auto store = engine::PreferenceStore::Open(game->dataDir_);
  if (!store.store) return {nullptr, store.error};

  auto display = engine::Display::Open({.headless = options.headless,
                                        .width = options.windowSize.width,
                                        .height = options.windowSize.height,
                                        .renderer = options.renderer});
  if (!display.display) return {nullptr, display.error};
  game->display_ = std::move(display.display);

  const uint64_t seed = options.seed.value_or(std::random_device{}());
  spdlog::info("starting with seed {} and data folder {}", seed, game->dataDir_.string());
  game->engine_ = std::make_unique<engine::Engine>(seed);
  engine::Engine& engine = *game->engine_;
  engine.SetPrefs(std::move(store.store));
  engine.prefs().SetWriteFailureHandler([&game = *game] { game.failedSaveUntold_ = true; });
  engine.AddService(std::make_unique<engine::Input>());
  auto& events = engine.AddService(std::make_unique<engine::EventSystem>(engine));
  engine.AddService(std::make_unique<engine::TweenManager>());
  // The first frame does not wait for the sound device.
  engine.AddService(std::make_unique<engine::Audio>(engine::Audio::Opening::InBackground));
  engine.AddService(std::make_unique<engine::Application>(appOptions));
  game->renderer_ = std::make_unique<engine::Renderer>(game->display_->renderer());
  game->renderer_->SetOverlay(
      [&events](engine::Painter& painter) { events.navigator().DrawRing(painter); });

  art::RegisterArt();
  scenes::RegisterGameScenes(
      engine.scenes,
      {.sessionObject = {.startingSession = std::move(session), .adConfig = std::move(ads)},
       .allSeatsComputer = options.allSeatsComputer,
       .tournamentNumberAddress = options.tournamentAddress});
  if (!engine.scenes.IsRegistered(options.startScene)) {
    return {nullptr, fmt::format("--start-scene: there is no scene \"{}\"", options.startScene)};
  }
  engine.scenes.LoadScene(options.startScene);
  return {std::move(game), ""};
}

Game::~Game() {
  renderer_.reset();
  engine_.reset();
  if (lock_) spdlog::info("stopped cleanly");
}

bool Game::Step(double dt) {
  // Pointer positions are read on the frame shown when they happened; the frame to come takes
  // the window's size as it is now.
  const bool open = display_->PumpEvents(engine::CurrentInput(), [this](float x, float y) {
    return renderer_->CanvasFromWindow(x, y);
  });
  if (display_->TakeOutputLost()) renderer_->ForgetDrawnFrame();
  renderer_->FitScenes(engine_->scenes);
  engine_->Frame(dt);
  TellOfFailedSaves();
  // Headless frames are drawn only when someone looks: the first one and screenshots. A fast
  // window draws at most at the screen's pace, so virtual time runs ahead of the drawing. A
  // window that would show the same frame again is left alone: an idle screen costs no drawing.
  if (!firstFrameDrawn_) {
    DrawFrame();
  } else if (!display_->headless() && DueForDrawing()) {
    DrawFrameIfChanged();
  }
  return open;
}

bool Game::DueForDrawing() {
  if (!options_.fast) return true;
  const auto now = std::chrono::steady_clock::now();
  if (now - lastDrawn_ < std::chrono::duration<double>(kFrameSeconds)) return false;
  lastDrawn_ = now;
  return true;
}

void Game::TellOfFailedSaves() {
  if (!std::exchange(failedSaveUntold_, false)) return;
  spdlog::warn("told the player: {}", kCannotSave);
  platform::Toast::Show(std::string(kCannotSave));
}

void Game::DrawFrame() {
  renderer_->Render(engine_->scenes);
  display_->Present();
  if (!firstFrameDrawn_) {
    firstFrameDrawn_ = true;
    spdlog::info("first frame drawn {:.1f} ms after start", MillisecondsSinceStart());
  }
}

void Game::DrawFrameIfChanged() {
  if (renderer_->RenderIfChanged(engine_->scenes)) display_->Present();
}

bool Game::Screenshot(const std::filesystem::path& file) {
  renderer_->Render(engine_->scenes);
  // What was drawn for the picture is not what the window shows.
  renderer_->ForgetDrawnFrame();
  return renderer_->Screenshot(file);
}

bool Game::ResizeWindow(WindowSize size) {
  if (!display_->headless()) return display_->Resize(size.width, size.height);
  // The headless frame gets a renderer of its own; the old one's textures go first.
  renderer_.reset();
  const bool resized = display_->Resize(size.width, size.height);
  renderer_ = std::make_unique<engine::Renderer>(display_->renderer());
  return resized;
}

int Game::Run() {
  std::unique_ptr<ScriptRunner> script;
  if (options_.script) {
    auto loaded = ScriptRunner::Load(*options_.script, *this);
    if (!loaded.runner) {
      fmt::print(stderr, "{}\n", loaded.error);
      return 2;
    }
    script = std::move(loaded.runner);
  }
  const bool virtualTime = display_->headless() || options_.fast || script != nullptr;
  using Clock = std::chrono::steady_clock;
  auto last = Clock::now();
  double elapsed = 0;
  int exitCode = 0;
  double dt = kFrameSeconds;
  MatchWatcher matchWatcher;
  while (!engine::TerminationSignal() && !engine::App().quitRequested()) {
    // The script starts once the first frame has loaded the first scene.
    if (script && elapsed > 0) {
      const auto status = script->BeforeFrame();
      if (status != ScriptRunner::Status::Running) {
        exitCode = status == ScriptRunner::Status::Passed ? 0 : 1;
        break;
      }
    }
    if (!Step(dt)) break;
    elapsed += dt;
    if (matchWatcher.AfterFrame() && options_.runUntilMatchEnd) break;
    if (options_.runUntilMatchEnd && elapsed > kLongestMatchSeconds) {
      fmt::print(stderr, "no match ended within {:.0f} seconds of game time\n",
                 kLongestMatchSeconds);
      exitCode = 1;
      break;
    }
    // At least one frame is drawn, even for --run-for 0.
    if (options_.runFor && elapsed >= *options_.runFor - 1e-9) break;
    // A quit asked for in this frame ends the loop at once, not after the rest of the frame.
    if (!virtualTime && !engine::App().quitRequested()) {
      const auto now = Clock::now();
      dt = std::min(std::chrono::duration<double>(now - last).count(), kLongestFrame);
      last = now;
      // Vsync paces most windows; this keeps a renderer without it from spinning.
      engine::WaitUnlessTerminated(kFrameSeconds - dt);
    }
  }
  if (const int signal = engine::TerminationSignal()) {
    if (script) fmt::print(stderr, "{}\n", script->Interrupted());
    exitCode = kKilledBySignal + signal;
  }
  if (options_.screenshot && !Screenshot(*options_.screenshot)) {
    fmt::print(stderr, "could not write the screenshot {}\n", options_.screenshot->string());
    exitCode = exitCode ? exitCode : 1;
  }
  return exitCode;
}

}  // namespace app
