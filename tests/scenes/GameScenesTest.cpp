// The three scenes as a player meets them: the bootstrap leads to the menu, the menu's local
// match to the match screen, and back from there to the bootstrap; the session survives it all.
#include <gtest/gtest.h>

#include "economy/AdsManager.h"
#include "engine/PictureFile.h"
#include "engine/Resources.h"
#include "support/GameHarness.h"

namespace {

// Loading screen, waiting panel and the loading screen again, with room to spare.
constexpr double kMenuReady = 13;
constexpr double kMatchLoaded = 13;

class GameScenesTest : public testsupport::GameHarness {
 protected:
  // From the menu's home, a local match for two, up to the match scene.
  void StartLocalMatch() {
    Prefs().SetString("PlayerName", "Ada");
    Advance(kMenuReady);
    CloseStartUpPrompts();
    Tap("LocalButton");
    Tap("TwoPlayersButton");
    Advance(kMatchLoaded);
  }
};

TEST_F(GameScenesTest, TheBootstrapLoadsTheMenuAndTheScenesLeadOnToEachOther) {
  Boot();
  EXPECT_EQ(ActiveScene(), "Splash");
  Advance(0.5);
  ASSERT_EQ(ActiveScene(), "Launcher");
  StartLocalMatch();
  ASSERT_EQ(ActiveScene(), "GameOffline");
  Frame();
  Back();
  EXPECT_TRUE(IsActive("PausePanel"));
  Tap("PausePanel/MenuButton");
  Advance(1.6);
  EXPECT_NE(ActiveScene(), "GameOffline");
  Advance(0.5);
  EXPECT_EQ(ActiveScene(), "Launcher");
}

TEST_F(GameScenesTest, TheSessionSurvivesSceneLoadsAsOneInstance) {
  Boot("GameOffline", "playercount=2,isbot=1,botSelectedNum=3");
  AdsManager* session = AdsManager::Instance();
  ASSERT_NE(session, nullptr);
  EXPECT_EQ(&record::Session(), session) << "the accessor reaches the surviving object's session";
  EXPECT_EQ(session->playercount, 2);
  session->betamount = 250;
  Frame();
  Tap("PauseButton");
  Tap("PausePanel/MenuButton");
  Advance(2);
  StartLocalMatch();
  EXPECT_EQ(AdsManager::Instance(), session);
  EXPECT_EQ(&record::Session(), session);
  EXPECT_EQ(session->botSelectedNum, 3);
  EXPECT_EQ(session->betamount, 0) << "the menu clears the stake of the match it came back from";
  int sessions = 0;
  for (auto* scene : game_->engine().scenes.LoadedScenes()) {
    std::vector<AdsManager*> found;
    scene->canvas().CollectComponentsInChildren(found, true);
    sessions += static_cast<int>(found.size());
  }
  EXPECT_EQ(sessions, 1);
}

TEST_F(GameScenesTest, EachSceneShowsTheAppliedTheme) {
  Boot("Launcher");
  const auto first = engine::ReadPicture(Screenshot("theme0.png"));
  Prefs().SetInt("BgNum", 5);
  StartLocalMatch();
  const auto second = engine::ReadPicture(Screenshot("theme5.png"));
  ASSERT_TRUE(first && second);
  // The top-left corner is plain background in both scenes.
  EXPECT_NE(first->At(5, 5), second->At(5, 5));
}

TEST_F(GameScenesTest, AThemeWithNoPictureStillReachesTheMenu) {
  Boot("Launcher");
  Prefs().SetInt("BgNum", 999);
  game_->engine().scenes.LoadScene("Splash");
  Frame();
  Advance(0.5);
  EXPECT_EQ(ActiveScene(), "Launcher");
}

}  // namespace
