// The online match: the turn timer in game time, auto-play when it runs out, and switching
// auto-play off; the simulated opponent's dressing.
#include <gtest/gtest.h>

#include "engine/Image.h"
#include "match/MatchFixture.h"
#include "scenes/OpponentNames.h"

namespace {

// The ring drains in the time 286 frames of 1/60 s take.
constexpr double kTimerSeconds = 286.0 / 60.0;

class OnlineMatchSceneTest : public testsupport::MatchFixture {
 protected:
  float RingFill(int seat) { return Match().Timers[seat - 1]->fillAmount; }

  // Runs frames of `dt` until `seconds` of game time have passed.
  void RunFrames(double dt, double seconds) {
    for (double run = 0; run < seconds - 1e-9; run += dt) game_->Step(dt);
  }
};

TEST_F(OnlineMatchSceneTest, TheLocalPlayersRingEmptiesIntoAutoPlay) {
  BootMatch(kOnline);
  EXPECT_TRUE(IsActive("Seat1/Timer"));
  Advance(kTimerSeconds / 2);
  EXPECT_NEAR(RingFill(1), 0.5, 0.02);
  Advance(kTimerSeconds / 2 + 0.05);
  EXPECT_EQ(RingFill(1), 0);
  EXPECT_FALSE(IsActive("AutoPlayPanel"));
  EXPECT_EQ(Match().throws(), 0);
  Advance(0.25);
  EXPECT_TRUE(IsActive("AutoPlayPanel"));
  EXPECT_EQ(Match().throws(), 1);
  EXPECT_TRUE(Match().MyAutoPlaybool);
}

TEST_F(OnlineMatchSceneTest, TheTimerLastsAsLongAtAnyFrameRate) {
  for (const double dt : {1.0 / 30, 1.0 / 144}) {
    BootMatch(kOnline);
    RunFrames(dt, kTimerSeconds - 0.1);
    EXPECT_GT(RingFill(1), 0) << dt;
    RunFrames(dt, 0.15);
    EXPECT_EQ(RingFill(1), 0) << dt;
    TearDown();
  }
}

TEST_F(OnlineMatchSceneTest, StartingTheTimerAgainReplacesTheRunningOne) {
  BootMatch(kOnline);
  Advance(3);
  Match().StartTimer();
  EXPECT_NEAR(RingFill(1), 1, 0.01);
  Advance(kTimerSeconds - 3 + 0.4);
  EXPECT_FALSE(IsActive("AutoPlayPanel")) << "the first timer ran out behind the second";
  Advance(3);
  EXPECT_TRUE(IsActive("AutoPlayPanel"));
}

TEST_F(OnlineMatchSceneTest, TheTimerFreezesAtTimeScaleZero) {
  BootMatch(kOnline);
  Advance(1);
  const float fill = RingFill(1);
  game_->engine().time.setTimeScale(0);
  Advance(10);
  EXPECT_EQ(RingFill(1), fill);
  EXPECT_FALSE(IsActive("AutoPlayPanel"));
}

TEST_F(OnlineMatchSceneTest, SwitchingAutoPlayOffCancelsTheThrowAlreadyOnItsWay) {
  BootMatch(kOnline);
  // Auto-play is on, as an earlier expiry left it, and seat 1's turn starts again: its
  // auto-play throw follows in 0.25 s.
  Match().MyAutoPlaybool = true;
  Match().AutoPlayPanel->SetActive(true);
  Match().startGame();
  Tap("DisableAutoPlayButton");
  Advance(1);
  EXPECT_EQ(Match().throws(), 0);
  EXPECT_FALSE(Match().MyAutoPlaybool);
  EXPECT_FALSE(IsActive("AutoPlayPanel"));
}

TEST_F(OnlineMatchSceneTest, AutoPlayMovesAPawnByThePriority) {
  BootMatch(kOnline);
  Advance(kTimerSeconds + 0.05);
  LoadNextThrow(6);
  Advance(0.25);  // auto-play switches on and throws the six
  ASSERT_EQ(State().steps, 6);
  Advance(0.45 + 0.25 + 0.05);
  EXPECT_FALSE(State().Pawn(1, 0).ishome) << "the priority brings out pawn 0";
}

TEST_F(OnlineMatchSceneTest, TheOpponentIsNamedAndPicturedFromTheRecord) {
  struct Case {
    int number;
    int expected;
  };
  for (const Case c : {Case{17, 17}, Case{0, 0}, Case{239, 239}, Case{240, 0}, Case{-5, 0}}) {
    Boot("Launcher");
    Prefs().SetInt("OnlinePlayerNum", c.number);
    TearDown();
    // The data folder keeps the record between the two boots.
    BootMatch(kOnline);
    EXPECT_EQ(Text("Seat3/Name"), scenes::kOpponentNames[c.expected]) << c.number;
    EXPECT_TRUE(IsActive("Seat3/Dice"));
    EXPECT_FALSE(Match().PawnsOf(3)[0]->gameObject().GetComponent<engine::Button>()->interactable);
    TearDown();
  }
}

}  // namespace
