// Pause, resume, restart, leaving, focus changes, rematch and share.
#include <gtest/gtest.h>

#include <functional>

#include "engine/Input.h"
#include "matchscreen/MatchScreenFixture.h"
#include "platform/Share.h"

namespace {

// Drives pausing, restarting and leaving through buttons, the back key and focus events, then
// reads the time scale, the preferences and the scene to see what happened. The pause button stops
// time in a local match but not in an online one, whereas losing focus stops it in both. Coins and
// GamesPlayed are preferences and outlive a scene, so a restart shows as a changed balance and
// count together with a new controller object.
class PauseAndLeaveTest : public testsupport::MatchScreenFixture {
 protected:
  double TimeScale() { return game_->engine().time.timeScale(); }
  void Focus(bool focused) {
    // The event is only queued by Push; the frame after it lets the game act on it.
    engine::CurrentInput().Push(engine::FocusChanged{focused});
    Frame();
  }
};

TEST_F(PauseAndLeaveTest, TheBackKeyFreezesALocalMatchUntilResume) {
  BootMatch(kLocalTwo);
  LoadNextThrow(2);
  Tap("Seat1/Dice");
  Back();
  EXPECT_TRUE(IsActive("PausePanel"));
  EXPECT_EQ(TimeScale(), 0);
  // Far longer than the 1.2 that finish the roll after the resume below, so a roll still showing
  // proves that time stood still.
  Advance(5);
  EXPECT_TRUE(IsActive("Seat1/Dice/Roll")) << "the roll waits";
  Tap("PausePanel/ResumeButton");
  EXPECT_FALSE(IsActive("PausePanel"));
  Advance(1.2);
  EXPECT_EQ(State().PlayerTurnNum, 3);
}

TEST_F(PauseAndLeaveTest, AnOnlineMatchGoesOnBehindThePausePanel) {
  BootMatch(kOnline);
  Tap("PauseButton");
  EXPECT_TRUE(IsActive("PausePanel"));
  EXPECT_EQ(TimeScale(), 1);
  // Nobody throws, so seat 1's time runs out and auto-play takes over.
  Advance(5.2);
  EXPECT_TRUE(Match().MyAutoPlaybool) << "the timer ran out behind the panel";
}

TEST_F(PauseAndLeaveTest, RestartingAComputerMatchTakesTheFeeAgainOrRefuses) {
  BootMatch(kComputer);
  // Less than the fee of 500 that the second half of the test shows (600 down to 100), so this
  // restart must be refused.
  Prefs().SetInt("Coins", 400);
  Tap("PauseButton");
  Tap("PausePanel/RestartButton");
  Advance(1);
  EXPECT_EQ(Pref("Coins"), 400);
  EXPECT_EQ(Text("NativeToast"), "Not Enough Coins. Buy From Shop");
  // A restart loads the scene anew with a new controller, so the address tells whether one took
  // place. It is only compared, never followed, because the old object goes with its scene.
  const OfflineGameController* before = &Match();
  EXPECT_EQ(game_->engine().scenes.FindObjectOfType<OfflineGameController>(), before);

  Prefs().SetInt("Coins", 600);
  Tap("PausePanel/RestartButton");
  Advance(1);
  EXPECT_EQ(Pref("Coins"), 100);
  // One game and not two: the refused restart did not count.
  EXPECT_EQ(Pref("GamesPlayed"), 1);
  EXPECT_NE(game_->engine().scenes.FindObjectOfType<OfflineGameController>(), before);
  EXPECT_EQ(TimeScale(), 1);
}

TEST_F(PauseAndLeaveTest, OneRestartChargesOnceWhateverIsPressedWhileTheSceneChanges) {
  // Three ways to ask for the pause panel while the restart is already on its way.
  const std::pair<const char*, std::function<void()>> pauses[] = {
      {"the pause button", [this] { Tap("PauseButton"); }},
      {"the back key", [this] { Back(); }},
      {"focus loss", [this] { Focus(false); }},
  };
  for (const auto& [pause, press] : pauses) {
    BootMatch(kComputer);
    Prefs().SetInt("Coins", 4500);
    // Preferences carry over from one round of the loop to the next, so both figures are set
    // afresh.
    Prefs().SetInt("GamesPlayed", 0);
    const OfflineGameController* before = &Match();
    Tap("PauseButton");
    Tap("PausePanel/RestartButton");
    for (int again = 0; again < 2; ++again) {
      press();
      EXPECT_FALSE(IsActive("PausePanel")) << pause << " opened the panel again";
      // The driver's own Tap returns a reason when nothing could be tapped, and an empty string
      // when the tap went through. Here the tap has to fail.
      const std::string tapped = driver_->Tap("PausePanel/RestartButton");
      EXPECT_NE(tapped, "") << pause << ": a second restart could be tapped";
      Frame();
    }
    Advance(1);
    // 4500 less one fee of 500. A second charge would leave 3500 and count two games.
    EXPECT_EQ(Pref("Coins"), 4000) << pause;
    EXPECT_EQ(Pref("GamesPlayed"), 1) << pause;
    EXPECT_NE(game_->engine().scenes.FindObjectOfType<OfflineGameController>(), before) << pause;
    EXPECT_EQ(TimeScale(), 1) << pause;
    // Ends this round's game before the next boot. GoogleTest calls TearDown once more after the
    // test, so it has to stand being repeated.
    TearDown();
  }
}

TEST_F(PauseAndLeaveTest, ALocalMatchRestartsFreely) {
  BootMatch(kLocalTwo);
  // With no coins at all the restart still goes through, and it is not counted as a game.
  Prefs().SetInt("Coins", 0);
  const OfflineGameController* before = &Match();
  Tap("PauseButton");
  Tap("PausePanel/RestartButton");
  Advance(0.6);
  EXPECT_NE(game_->engine().scenes.FindObjectOfType<OfflineGameController>(), before);
  EXPECT_EQ(Pref("GamesPlayed"), 0);
}

TEST_F(PauseAndLeaveTest, LeavingTakesTheMenuButtonAndForAnOnlineMatchAConfirmation) {
  BootMatch(kLocalTwo);
  Tap("PauseButton");
  Tap("PausePanel/MenuButton");
  // The scene is still there after 1.4 and gone by 1.6, which pins the delay before leaving
  // between the two.
  Advance(1.4);
  EXPECT_EQ(ActiveScene(), "GameOffline");
  Advance(0.2);
  EXPECT_NE(ActiveScene(), "GameOffline") << "on its way to the menu through the start-up scene";
  TearDown();

  BootMatch(kOnline);
  Prefs().SetInt("Coins", 70);
  Tap("PauseButton");
  Tap("PausePanel/MenuButton");
  EXPECT_TRUE(IsActive("OnlineQuitPanel"));
  Tap("CancelQuitButton");
  EXPECT_FALSE(IsActive("OnlineQuitPanel"));
  Tap("PausePanel/MenuButton");
  Tap("ConfirmQuitButton");
  Advance(0.6);
  EXPECT_NE(ActiveScene(), "GameOffline");
  // Leaving neither charges nor refunds anything by itself.
  EXPECT_EQ(Pref("Coins"), 70);
}

TEST_F(PauseAndLeaveTest, LosingFocusPausesAndAnOnlineMatchSaysItPlayedOn) {
  BootMatch(kOnline);
  Focus(false);
  EXPECT_TRUE(IsActive("PausePanel"));
  EXPECT_EQ(TimeScale(), 0);
  Focus(true);
  // Time runs again as soon as focus is back, although the panel stays open until the player
  // closes it.
  EXPECT_EQ(TimeScale(), 1);
  EXPECT_EQ(Text("Toast"), "Connection didn't Lost as Pro Bot Played from your Side");
  EXPECT_TRUE(IsActive("PausePanel"));
  TearDown();

  BootMatch(kLocalTwo);
  Focus(false);
  Focus(true);
  EXPECT_EQ(TimeScale(), 0) << "a local match stays paused until resume";
}

TEST_F(PauseAndLeaveTest, RematchRefusesOnceAndShareCopiesTheText) {
  BootMatch("playercount=2,isbot=1,isOnlinneMode=1,betamount=250");
  WinWith(1);
  Tap("rematchbutton");
  EXPECT_EQ(Text("NativeToast"), "Other player has left!");
  EXPECT_FALSE(Gui().rematchbutton->interactable);
  Tap("FinishPanelOnline/ShareButton");
  EXPECT_EQ(platform::LastSharedText(),
            "I am playing Tokenmere, Availabe on : " + platform::StorePageAddress());
  EXPECT_NE(Text("Toast"), "");
}

}  // namespace
