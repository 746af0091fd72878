// Walks every scene and taps every button once: nothing may crash or log an error. A second
// pass reaches every button with Tab alone and presses it with Enter, with the same outcome.
#include <gtest/gtest.h>

#include <algorithm>

#include "engine/Button.h"
#include "engine/EventSystem.h"
#include "match/PawnController.h"
#include "support/GameHarness.h"
#include "support/LogCapture.h"
#include "support/NamedCase.h"
#include "support/TempDir.h"

namespace {

class EveryButtonTest : public testsupport::GameHarness,
                        public ::testing::WithParamInterface<const char*> {};

TEST_P(EveryButtonTest, EveryButtonCanBeTappedWithoutErrors) {
  Boot(GetParam());
  const auto paths = ButtonPaths();
  TearDown();
  for (const std::string& path : paths) {
    // The buttons are only known once the scene is up, so each tap gets its own data folder here.
    const testsupport::TempDir buttonData;
    app::GameOptions options = HeadlessOptions(GetParam());
    options.dataDir = buttonData.path();
    BootWith(options);
    testsupport::LogCapture log;
    Tap(path);
    Advance(1);
    EXPECT_TRUE(log.Lines("error").empty()) << path << ": " << log.Lines("error").front();
    TearDown();
  }
}

INSTANTIATE_TEST_SUITE_P(Scenes, EveryButtonTest,
                         ::testing::Values("Splash", "Launcher", "GameOffline"),
                         testsupport::CaseName());

struct Screen : testsupport::NamedCase {
  const char* scene;
  bool menuLoaded;  // past the menu's loading screen and its start-up prompts
  bool named;       // a player who has a name (else the menu asks for one)
};

class EveryButtonByKeyboardTest : public testsupport::GameHarness,
                                  public ::testing::WithParamInterface<Screen> {
 protected:
  // Menu loading and its 2 s pause, twice, with room to spare.
  static constexpr double kMenuLoading = 13;

  void Open(const std::filesystem::path& data) {
    app::GameOptions options = HeadlessOptions(GetParam().scene);
    options.dataDir = data;
    BootWith(options);
    Frame();  // the scene has started: seats out of play are gone
    if (GetParam().named) Prefs().SetString("PlayerName", "Ada");
    if (!GetParam().menuLoaded) return;
    Advance(kMenuLoading);
    CloseStartUpPrompts();
  }
  std::vector<std::string> PressableButtonPaths() {
    std::vector<std::string> paths;
    for (const std::string& path : ButtonPaths()) {
      const engine::GameObject& object = *driver_->Find(path).object;
      // A disabled button (the die of a seat not to act) takes no press, by tap or by key; the
      // match's pawns join the ring only while they are offered to the seat to act.
      if (!object.GetComponent<engine::Button>()->IsInteractable() ||
          object.GetComponent<PawnController>())
        continue;
      if (IsReachableByTap(path)) paths.push_back(path);
    }
    return paths;
  }
  // What lies under an open panel is out of a player's reach by tap and by key alike.
  bool IsReachableByTap(const std::string& path) {
    const auto found = driver_->Find(path);
    auto* events = game_->engine().FindService<engine::EventSystem>();
    const engine::GameObject* hit =
        events->HitTest(engine::EventSystem::CanvasCenter(*found.object));
    for (; hit; hit = hit->parent())
      if (hit == found.object) return true;
    return false;
  }
  engine::KeyboardNavigator& Navigator() {
    return game_->engine().FindService<engine::EventSystem>()->navigator();
  }
  // Presses Tab `times` within one frame, so the screen has no time to change meanwhile.
  void PressTab(size_t times) {
    for (size_t press = 0; press < times; ++press) ASSERT_EQ(driver_->PressKey("Tab"), "");
    Frame();
  }
  std::string FocusedPath() {
    const engine::Selectable* focused = Navigator().Focused();
    return focused ? focused->gameObject().Path() : "";
  }
  // How many more Tabs bring the ring from where it is to `path`; nullopt when Tab never does.
  std::optional<size_t> TabsTo(const std::string& path) {
    std::vector<std::string> order;
    for (const engine::Selectable* s : Navigator().Order()) order.push_back(s->gameObject().Path());
    const auto target = std::ranges::find(order, path);
    const auto from = std::ranges::find(order, FocusedPath());
    if (target == order.end() || from == order.end()) return std::nullopt;
    return static_cast<size_t>((target - from + std::ssize(order)) % std::ssize(order));
  }
};

TEST_P(EveryButtonByKeyboardTest, EveryButtonIsReachedByTabAndPressedByEnterWithoutErrors) {
  Open(dataDir_.path());
  const std::vector<std::string> paths = PressableButtonPaths();
  ASSERT_FALSE(paths.empty());
  TearDown();
  for (const std::string& path : paths) {
    const testsupport::TempDir buttonData;
    Open(buttonData.path());
    testsupport::LogCapture log;
    PressTab(1);  // shows the ring
    const std::optional<size_t> tabs = TabsTo(path);
    ASSERT_TRUE(tabs) << path << " is not in the ring's order";
    PressTab(*tabs);
    ASSERT_EQ(FocusedPath(), path);
    ASSERT_EQ(driver_->PressKey("Return"), "");
    Frame();
    Advance(1);
    EXPECT_TRUE(log.Lines("error").empty()) << path << ": " << log.Lines("error").front();
    TearDown();
  }
}

INSTANTIATE_TEST_SUITE_P(Screens, EveryButtonByKeyboardTest,
                         ::testing::Values(Screen{{"Login"}, "Launcher", true, false},
                                           Screen{{"Home"}, "Launcher", true, true},
                                           Screen{{"Match"}, "GameOffline", false, false}),
                         testsupport::CaseName());

}  // namespace
