// On each screen, Tab walks every button, toggle and field a tap reaches, once a round, in reading
// order: rows from top to bottom, each row from left to right.
#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "engine/EventSystem.h"
#include "engine/ScrollArea.h"
#include "engine/Selectable.h"
#include "match/PawnController.h"
#include "support/GameHarness.h"
#include "support/NamedCase.h"

namespace {

struct Screen : testsupport::NamedCase {
  const char* scene;
  const char* session;
  bool menuLoaded;  // past the menu's loading screen and its start-up prompts
  bool named;       // a player who has a name (else the menu asks for one)
  std::vector<const char*> taps;
};

// The viewport of the scroll list holding `item`, or nullptr.
const engine::GameObject* ListOf(const engine::Selectable& item) {
  for (const engine::GameObject* up = item.gameObject().parent(); up && up->parent();
       up = up->parent()) {
    const auto* list = up->parent()->GetComponent<engine::ScrollArea>();
    if (list && list->content == up) return up->parent();
  }
  return nullptr;
}

class FocusOrderScreensTest : public testsupport::GameHarness,
                              public ::testing::WithParamInterface<Screen> {
 protected:
  static constexpr double kMenuLoading = 13;

  void Open() {
    const Screen& screen = GetParam();
    Boot(screen.scene, screen.session);
    Frame();
    if (screen.named) Prefs().SetString("PlayerName", "Ada");
    if (screen.menuLoaded) {
      Advance(kMenuLoading);
      CloseStartUpPrompts();
    }
    for (const char* path : screen.taps) {
      Tap(path);
      Advance(1);
    }
  }
  engine::KeyboardNavigator& Navigator() {
    return game_->engine().FindService<engine::EventSystem>()->navigator();
  }
  const engine::Selectable* Focused() { return Navigator().Focused(); }
  // An item of a scroll list whose viewport a tap reaches: scrolling brings it under the pointer.
  bool InTappableList(const engine::Selectable& item) {
    const engine::GameObject* list = ListOf(item);
    if (!list) return false;
    auto* events = game_->engine().FindService<engine::EventSystem>();
    const engine::GameObject* hit = events->HitTest(engine::EventSystem::CanvasCenter(*list));
    for (; hit; hit = hit->parent())
      if (hit == list) return true;
    return false;
  }
  // What a tap can press on the screen: enabled, and the topmost thing at its centre.
  std::vector<const engine::Selectable*> TappableNow() {
    std::vector<engine::Selectable*> all;
    for (auto* scene : game_->engine().scenes.LoadedScenes())
      scene->canvas().CollectComponentsInChildren(all);
    auto* events = game_->engine().FindService<engine::EventSystem>();
    std::vector<const engine::Selectable*> tappable;
    for (const engine::Selectable* s : all) {
      if (!s->IsInteractable() || s->gameObject().GetComponent<PawnController>()) continue;
      const engine::GameObject* hit =
          events->HitTest(engine::EventSystem::CanvasCenter(s->gameObject()));
      while (hit && !hit->GetComponent<engine::Selectable>()) hit = hit->parent();
      if (hit == &s->gameObject() || InTappableList(*s)) tappable.push_back(s);
    }
    return tappable;
  }
};

// `next` follows `before` in reading order: it sits in a lower row (its middle is below the
// other's bottom edge), or in the same row further right. A list's items stand in the list's
// place, whatever its scroll, and follow one another by their own places within it.
testing::AssertionResult ReadsAfter(const engine::Selectable& before,
                                    const engine::Selectable& next) {
  const engine::GameObject* listA = ListOf(before);
  const engine::GameObject* listB = ListOf(next);
  const bool sameList = listA && listA == listB;
  const engine::Rect a = (!sameList && listA ? *listA : before.gameObject()).CanvasBounds();
  const engine::Rect b = (!sameList && listB ? *listB : next.gameObject()).CanvasBounds();
  const float middle = b.y + b.height / 2;
  if (middle < a.y || (middle <= a.y + a.height && b.x >= a.x)) return testing::AssertionSuccess();
  return testing::AssertionFailure()
         << next.gameObject().Path() << " comes after " << before.gameObject().Path();
}

TEST_P(FocusOrderScreensTest, TabWalksWhatATapReachesInReadingOrder) {
  Open();
  const auto tappable = TappableNow();
  ASSERT_FALSE(tappable.empty());
  ASSERT_EQ(driver_->PressKey("Tab"), "");
  Frame();
  // From the first of the order round to where the ring started.
  while (std::ranges::find(tappable, Focused()) != tappable.end() &&
         Focused() != Navigator().Order().front()) {
    ASSERT_EQ(driver_->PressKey("Tab"), "");
    Frame();
  }
  std::vector<const engine::Selectable*> walk;
  for (size_t press = 0; press <= tappable.size(); ++press) {
    walk.push_back(Focused());
    ASSERT_EQ(driver_->PressKey("Tab"), "");
    Frame();
  }
  EXPECT_EQ(walk.front(), walk.back()) << "a round comes back to where it started";
  walk.pop_back();
  EXPECT_TRUE(std::ranges::is_permutation(walk, tappable)) << "each tappable object once";
  for (size_t i = 1; i < walk.size(); ++i) EXPECT_TRUE(ReadsAfter(*walk[i - 1], *walk[i]));
}

INSTANTIATE_TEST_SUITE_P(
    Screens, FocusOrderScreensTest,
    ::testing::Values(Screen{{"Login"}, "Launcher", "", true, false, {}},
                      Screen{{"Home"}, "Launcher", "", true, true, {}},
                      Screen{{"Settings"}, "Launcher", "", true, true, {"SettingsButton"}},
                      Screen{{"Shop"}, "Launcher", "", true, true, {"ShopButton"}},
                      Screen{{"Profile"}, "Launcher", "", true, true, {"ProfileButton"}},
                      Screen{{"Local match"}, "GameOffline", "playercount=4", false, false, {}},
                      Screen{
                          {"Pause"}, "GameOffline", "playercount=2", false, false, {"PauseButton"}},
                      Screen{{"Chat"},
                             "GameOffline",
                             "playercount=2,isbot=1,isOnlinneMode=1",
                             false,
                             false,
                             {"Textchatbtn"}}),
    testsupport::CaseName());

}  // namespace
