// Every sound effect is short, audible, unclipped and the same on every run.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <cstdlib>

#include "art/SoundEffects.h"

namespace art {
namespace {

// Puts the sound makers in one table through the same checks of format, length, loudness and
// repeatability. An Effect pairs a name for failure messages with a function that takes no
// arguments and returns a finished clip, so a new row in kEffects brings a sound under both tests.
struct Effect {
  const char* name;
  engine::AudioClip (*make)();
};

const Effect kEffects[] = {{"dice", MakeDiceSound},       {"step", MakeStepSound},
                           {"capture", MakeCaptureSound}, {"arrive", MakeArriveSound},
                           {"win", MakeWinSound},         {"click", MakeClickSound},
                           {"coins", MakeCoinsSound}};

TEST(SoundEffectsTest, EverySoundIsShortAudibleAndNeverClips) {
  for (const auto& effect : kEffects) {
    const engine::AudioClip clip = effect.make();
    EXPECT_EQ(clip.sampleRate, 44100) << effect.name;
    EXPECT_EQ(clip.channels, 1) << effect.name;
    // Stops the test here, because the code below divides by the sample count and reads the first
    // and last sample.
    ASSERT_FALSE(clip.samples.empty()) << effect.name;
    EXPECT_GE(clip.LengthSeconds(), 0.05) << effect.name;
    EXPECT_LE(clip.LengthSeconds(), 1.5) << effect.name;
    int peak = 0;
    double energy = 0;
    for (int16_t s : clip.samples) {
      peak = std::max(peak, std::abs(int{s}));
      // Summed as double, since an int would overflow after three samples at full scale.
      energy += static_cast<double>(s) * s;
    }
    EXPECT_LT(peak, 0.8 * 32767) << effect.name;
    EXPECT_GT(peak, 0.3 * 32767) << effect.name;
    // The root mean square covers the whole clip, so a single loud spike in near silence passes
    // the peak check but fails here.
    EXPECT_GT(std::sqrt(energy / clip.samples.size()), 0.02 * 32767)
        << effect.name << " is nearly silent";
    // Starting or stopping away from zero would click.
    EXPECT_LT(std::abs(int{clip.samples.front()}), 0.02 * 32767) << effect.name;
    EXPECT_LT(std::abs(int{clip.samples.back()}), 0.02 * 32767) << effect.name;
  }
}

TEST(SoundEffectsTest, EverySoundIsTheSameOnEveryRun) {
  for (const auto& effect : kEffects)
    EXPECT_EQ(effect.make().samples, effect.make().samples) << effect.name;
}

}  // namespace
}  // namespace art
