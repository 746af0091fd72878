// The match's own die: a whole match replays from the run's seed, looks and timings drawn from
// the engine's generator never change the throws, every match draws a fresh seed, and scripts
// and tests can set the next faces.
#include <gtest/gtest.h>

#include <functional>
#include <vector>

#include "engine/SceneManager.h"
#include "match/MatchFixture.h"

namespace {

constexpr const char* kLocalFour = "playercount=4";

class MatchReplaySceneTest : public testsupport::MatchFixture {
 protected:
  // Boots a four-seat computer match with the run seed `seed` in a data folder of its own and
  // plays it to the end; `everyFrame` runs before each frame.
  std::vector<rules::PlayedThrow> PlayWholeMatch(uint64_t seed,
                                                 const std::function<void()>& everyFrame = {}) {
    driver_.reset();
    game_.reset();
    testsupport::TempDir data;
    app::GameOptions options = HeadlessOptions("GameOffline");
    options.dataDir = data.path();
    options.seed = seed;
    options.session = kLocalFour;
    options.allSeatsComputer = true;
    BootWith(options);
    Frame();
    controller_ = game_->engine().scenes.FindObjectOfType<OfflineGameController>();
    EXPECT_NE(controller_, nullptr);
    if (!controller_) return {};
    for (int frame = 0; frame < 2 * 3600 * 60 && State().winner == 0; ++frame) {
      if (everyFrame) everyFrame();
      Frame();
    }
    EXPECT_NE(State().winner, 0) << "no winner after two hours of play";
    std::vector<rules::PlayedThrow> history = Match().history();
    driver_.reset();
    game_.reset();
    return history;
  }
};

TEST_F(MatchReplaySceneTest, TheSameSeedPlaysTheSameMatchThrowForThrow) {
  const std::vector<rules::PlayedThrow> first = PlayWholeMatch(7);
  const std::vector<rules::PlayedThrow> second = PlayWholeMatch(7);
  ASSERT_GT(first.size(), 20u);
  EXPECT_EQ(first, second);
  EXPECT_NE(first.back().pawn, -1) << "the last throw brought the winning pawn home";
  for (const rules::PlayedThrow& played : first) {
    EXPECT_GE(played.face, 1);
    EXPECT_LE(played.face, 6);
    EXPECT_FALSE(played.forced);
  }
  EXPECT_NE(PlayWholeMatch(8), first) << "another run seed plays another match";
}

// Drawing from the engine's generator every frame stands for any extra look or timing: the
// throws and moves stay those of the seed.
TEST_F(MatchReplaySceneTest, DrawsForLooksAndTimingsNeverChangeTheDice) {
  const std::vector<rules::PlayedThrow> plain = PlayWholeMatch(7);
  const std::vector<rules::PlayedThrow> busy =
      PlayWholeMatch(7, [this] { game_->engine().random.Range(1, 100); });
  EXPECT_EQ(busy, plain);
}

TEST_F(MatchReplaySceneTest, EveryMatchDrawsAFreshSeedAndARestartToo) {
  BootMatch(kLocalTwo);
  const uint64_t first = Match().seed();
  game_->engine().scenes.LoadScene("GameOffline");
  Frame();
  Frame();
  controller_ = game_->engine().scenes.FindObjectOfType<OfflineGameController>();
  ASSERT_NE(controller_, nullptr);
  EXPECT_NE(Match().seed(), first);
}

TEST_F(MatchReplaySceneTest, ForcedFacesComeFirstInOrderThenTheDieDrawsAgain) {
  BootMatch(kLocalTwo, true);
  EXPECT_FALSE(Match().ForceNextThrows({6, 0}));
  EXPECT_FALSE(Match().ForceNextThrows({7}));
  ASSERT_TRUE(Match().ForceNextThrows({6, 6, 3}));
  for (int second = 0; second < 120 && Match().throws() < 6; ++second) Advance(1);
  const std::vector<rules::PlayedThrow>& history = Match().history();
  ASSERT_GE(history.size(), 6u);
  const std::vector<int> forcedFaces = {history[0].face, history[1].face, history[2].face};
  EXPECT_EQ(forcedFaces, (std::vector<int>{6, 6, 3}));
  for (size_t index = 0; index < history.size(); ++index)
    EXPECT_EQ(history[index].forced, index < 3) << "throw " << index;
  EXPECT_EQ(history[0].seat, 1);
  EXPECT_EQ(history[0].pawn, 0) << "the first six brings a pawn out";
  EXPECT_TRUE(Match().throwsForced());
}

}  // namespace
