// With large text on, every screen two taps reach still reads right: each text fits its box and
// no two visible texts overlap.
#include <gtest/gtest.h>

#include <algorithm>
#include <deque>

#include "engine/PreferenceStore.h"
#include "record/PrefKeys.h"
#include "support/GameHarness.h"
#include "support/LabelLayout.h"
#include "support/NamedCase.h"

namespace {

struct Start : testsupport::NamedCase {
  const char* scene;
  const char* session;
  bool named;  // a player who has chosen a name starts on the home panel, not at the login
};

const Start kStarts[] = {
    {{"splash"}, "Splash", "", true},
    {{"home"}, "Launcher", "", true},
    {{"first start"}, "Launcher", "", false},
    {{"local match of four"}, "GameOffline", "playercount=4,isbot=0", true},
    {{"online match"}, "GameOffline", "playercount=2,isbot=1,isOnlinneMode=1,betamount=250", true},
};

// Past the menu's loading screen and a match's first turn.
constexpr double kSettle = 13;

class LargeTextLayoutTest : public testsupport::GameHarness,
                            public ::testing::WithParamInterface<Start> {
 protected:
  // The switch is in the store before the game starts, as after a player turned it on. False
  // when a tap cannot reach its button (scrolled out of sight, say).
  bool Reach(const std::vector<std::string>& taps) {
    TearDown();
    const testsupport::TempDir& data = folders_.emplace_back();
    {
      auto store = engine::PreferenceStore::Open(data.path()).store;
      EXPECT_NE(store, nullptr);
      if (!store) return false;
      record::Set(*store, record::kLargeText, 1);
      if (GetParam().named) record::Set(*store, record::kPlayerName, "Ada");
    }
    app::GameOptions options = HeadlessOptions(GetParam().scene);
    options.dataDir = data.path();
    options.session = GetParam().session;
    BootWith(options);
    Advance(kSettle);
    CloseStartUpPrompts();
    for (const std::string& tap : taps) {
      if (!driver_->Tap(tap).empty()) return false;
      Frame();
      Advance(1);
    }
    return true;
  }
  void ExpectReadable(const std::vector<std::string>& taps) {
    std::string after = "after tapping";
    for (const std::string& tap : taps) after += " " + tap;
    for (const std::string& problem : testsupport::LabelLayoutProblems(game_->engine().scenes))
      ADD_FAILURE() << after << ": " << problem;
  }
  // The buttons a tap brought up, which the screen before did not have.
  std::vector<std::string> NewButtons(const std::vector<std::string>& before) {
    std::vector<std::string> added;
    for (const std::string& path : ButtonPaths())
      if (std::ranges::find(before, path) == before.end()) added.push_back(path);
    return added;
  }

  std::deque<testsupport::TempDir> folders_;
};

TEST_P(LargeTextLayoutTest, EveryScreenTwoTapsReachFitsAndNothingOverlaps) {
  Reach({});
  ExpectReadable({});
  const std::vector<std::string> first = ButtonPaths();
  for (const std::string& tap : first) {
    if (!Reach({tap})) continue;
    ExpectReadable({tap});
    for (const std::string& next : NewButtons(first)) {
      if (Reach({tap, next})) ExpectReadable({tap, next});
    }
  }
}

INSTANTIATE_TEST_SUITE_P(Starts, LargeTextLayoutTest, ::testing::ValuesIn(kStarts),
                         testsupport::CaseName());

}  // namespace
