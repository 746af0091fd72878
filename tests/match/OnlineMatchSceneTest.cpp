// The online match: the turn timer in game time, auto-play when it runs out, and switching
// auto-play off; the simulated opponent's dressing.
#include <gtest/gtest.h>

#include "engine/Image.h"
#include "match/MatchFixture.h"
#include "scenes/OpponentNames.h"
#include "support/NamedCase.h"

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

struct FrameRateCase : testsupport::NamedCase {
  double dt;
};

class TimerFrameRateTest : public OnlineMatchSceneTest,
                           public ::testing::WithParamInterface<FrameRateCase> {};

TEST_P(TimerFrameRateTest, TheTimerLastsAsLongAtAnyFrameRate) {
  const double dt = GetParam().dt;
  BootMatch(kOnline);
  RunFrames(dt, kTimerSeconds - 0.1);
  EXPECT_GT(RingFill(1), 0);
  RunFrames(dt, 0.15);
  EXPECT_EQ(RingFill(1), 0);
}

INSTANTIATE_TEST_SUITE_P(Rates, TimerFrameRateTest,
                         ::testing::Values(FrameRateCase{"at 30 frames a second", 1.0 / 30},
                                           FrameRateCase{"at 144 frames a second", 1.0 / 144}),
                         testsupport::CaseName());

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

struct OpponentCase : testsupport::NamedCase {
  int number;
  int expected;
};

class OpponentRecordTest : public OnlineMatchSceneTest,
                           public ::testing::WithParamInterface<OpponentCase> {};

TEST_P(OpponentRecordTest, TheOpponentIsNamedAndPicturedFromTheRecord) {
  Boot("Launcher");
  Prefs().SetInt("OnlinePlayerNum", GetParam().number);
  TearDown();
  // The data folder keeps the record between the two boots.
  BootMatch(kOnline);
  EXPECT_EQ(Text("Seat3/Name"), scenes::kOpponentNames[GetParam().expected]);
  EXPECT_TRUE(IsActive("Seat3/Dice"));
  EXPECT_FALSE(Match().PawnsOf(3)[0]->gameObject().GetComponent<engine::Button>()->interactable);
}

INSTANTIATE_TEST_SUITE_P(Numbers, OpponentRecordTest,
                         ::testing::Values(OpponentCase{"within the list", 17, 17},
                                           OpponentCase{"first", 0, 0},
                                           OpponentCase{"last", 239, 239},
                                           OpponentCase{"past the end", 240, 0},
                                           OpponentCase{"negative", -5, 0}),
                         testsupport::CaseName());

}  // namespace
