/*
 * Boots the game headless and drives it through one driver for the tests built on the fixture.
 * Booting comes first, since input, text look-ups and the scene list all go through the game and
 * driver it creates. Each input helper queues its action and then runs a frame, so a test sees the
 * result when the call returns.
 */
#include "support/GameHarness.h"

#include <algorithm>
#include <array>

#include "engine/Button.h"
#include "engine/SceneManager.h"

namespace testsupport {

app::GameOptions GameHarness::HeadlessOptions(const std::string& scene) const {
  app::GameOptions options;
  options.headless = true;
  options.dataDir = dataDir_.path();
  options.seed = kSeed;
  options.startScene = scene;
  return options;
}

void GameHarness::Boot(const std::string& scene, const std::string& session,
                       bool allSeatsComputer) {
  app::GameOptions options = HeadlessOptions(scene);
  options.session = session;
  options.allSeatsComputer = allSeatsComputer;
  BootWith(options);
}

void GameHarness::BootWith(const app::GameOptions& options) {
  auto boot = app::Game::Boot(options);
  // A failed boot stops here with the game's own error, before a driver is made on a null game.
  ASSERT_TRUE(boot.game) << boot.error;
  game_ = std::move(boot.game);
  driver_.emplace(*game_);
  Frame();
}

void GameHarness::TearDown() {
  // The driver was built on a reference to the game, so it goes first.
  driver_.reset();
  game_.reset();
}

void GameHarness::Tap(const std::string& path) {
  const std::string error = driver_->Tap(path);
  ASSERT_EQ(error, "") << "tap " << path;
  Frame();
}

void GameHarness::Back() {
  driver_->Back();
  Frame();
}

void GameHarness::Type(const std::string& text) {
  driver_->Type(text);
  Frame();
}

std::string GameHarness::Text(const std::string& path) {
  std::string error;
  auto text = driver_->Text(path, error);
  EXPECT_TRUE(text.has_value()) << error;
  // A failed look-up is recorded but not fatal: the test goes on with an empty string.
  return text.value_or("");
}

bool GameHarness::IsActive(const std::string& path) {
  const auto found = driver_->Find(path);
  return found.object && found.object->activeInHierarchy();
}

namespace {
constexpr double kClosingSeconds = 1;  // long enough for a pop-up's closing slide
}  // namespace

// The prompts stack in any order (the advert can come up over a pop-up as it closes, the review
// request over the advert), so each round closes whichever is on top and looks again.
void GameHarness::CloseStartUpPrompts() {
  constexpr std::array<const char*, 4> kCloseButtons = {
      "InterstitialPanel/CloseAdButton", "ReviewDialog/NotNowButton", "panelReward/OkButton",
      "DailyRewardsPopUp/CloseButton"};
  // Four buttons give nine rounds: up to eight closings, so a prompt may return, and a last look
  // that should find nothing open.
  for (size_t round = 0; round <= 2 * kCloseButtons.size(); ++round) {
    bool open = false;
    const auto onTop = std::ranges::find_if(kCloseButtons, [&](const char* close) {
      // Set even when the tap is then refused, which tells "nothing is open" from "something is
      // open but can't be closed". The search ends at the first tap that returns no error.
      open = open || IsActive(close);
      return IsActive(close) && driver_->Tap(close).empty();
    });
    if (!open) return;
    ASSERT_NE(onTop, kCloseButtons.end()) << "a start-up prompt is open but none can be closed";
    Frame();
    // The closing slide must end before the next round, or the same button could still count as
    // active.
    Advance(kClosingSeconds);
  }
  ADD_FAILURE() << "the start-up prompts keep coming back";
}

std::vector<std::string> GameHarness::ButtonPaths() {
  std::vector<engine::Button*> buttons;
  for (auto* scene : game_->engine().scenes.LoadedScenes())
    scene->canvas().CollectComponentsInChildren(buttons);
  std::vector<std::string> paths;
  for (auto* button : buttons) paths.push_back(button->gameObject().Path());
  return paths;
}

std::string GameHarness::ActiveScene() {
  const engine::Scene* scene = game_->engine().scenes.activeScene();
  return scene ? scene->name() : "";
}

std::filesystem::path GameHarness::Screenshot(const std::string& name) {
  const auto file = dataDir_ / name;
  EXPECT_TRUE(driver_->Screenshot(file)) << file;
  return file;
}

}  // namespace testsupport
