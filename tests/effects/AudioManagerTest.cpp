// The match sounds follow the player's sound setting, read at each sound.
#include <gtest/gtest.h>

#include "effects/AudioManager.h"
#include "engine/AudioSource.h"
#include "match/MatchFixture.h"

namespace {

class AudioManagerTest : public testsupport::MatchFixture {};

TEST_F(AudioManagerTest, SoundsPlayOnlyWhileTheSoundSettingIsOn) {
  BootMatch(kLocalTwo);
  AudioManager& sounds = *Match().audiomanager;
  ASSERT_NE(sounds.audiosource, nullptr);
  Prefs().SetInt("PlayerSound", 0);
  sounds.audiosource->Stop();  // the turn sound of the match start
  sounds.DiceRoll();
  sounds.KillSoundPlay();
  sounds.CoinSoundPlay();
  EXPECT_FALSE(sounds.audiosource->isPlaying());
  Prefs().SetInt("PlayerSound", 1);
  sounds.DiceRoll();
  EXPECT_TRUE(sounds.audiosource->isPlaying());
}

}  // namespace
