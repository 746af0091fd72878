// Tones, noise, envelopes and the peak scaling that sound effects are built from.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <cstdlib>

#include "art/SoundBuilder.h"

namespace art {
namespace {

// Builds short clips and measures the finished samples instead of comparing them with stored ones.
// Each clip goes through the same order: a SoundBuilder is given its length in seconds, tones or
// noise are added, and Finish scales the mix and returns the clip. Peak, CrossingRate and
// Brightness each reduce a clip to one number, for loudness, pitch and sharpness.
int Peak(const engine::AudioClip& clip) {
  int peak = 0;
  for (int16_t s : clip.samples) peak = std::max(peak, std::abs(int{s}));
  return peak;
}

// Sign changes per second between `from` and `to` seconds: twice the frequency of a pure tone.
double CrossingRate(const engine::AudioClip& clip, double from, double to) {
  const auto first = static_cast<size_t>(from * clip.sampleRate),
             last = static_cast<size_t>(to * clip.sampleRate);
  int crossings = 0;
  // Starts one sample late because each step looks back at the one before. The end time must not
  // lie past the end of the clip, or the samples would be read out of range.
  for (size_t i = first + 1; i < last; ++i)
    crossings += (clip.samples[i - 1] < 0) != (clip.samples[i] < 0);
  return crossings / (to - from);
}

// Mean step between samples over mean level: larger for brighter sounds.
double Brightness(const engine::AudioClip& clip) {
  double steps = 0, level = 0;
  for (size_t i = 1; i < clip.samples.size(); ++i) {
    steps += std::abs(clip.samples[i] - clip.samples[i - 1]);
    level += std::abs(int{clip.samples[i]});
  }
  // Dividing by the level cancels the volume, so clips of different loudness can be compared. The
  // clip must not be silent, as its level would be 0.
  return steps / level;
}

TEST(SoundBuilderTest, ScalesTheLoudestSampleToThePeakWhateverTheMixAddsUpTo) {
  // Two tones at amplitude 40 add up to far more than full scale and two at 0.01 to far less, yet
  // both must end at 0.7 of 32767, about 22937.
  for (double amplitude : {0.01, 1.0, 40.0}) {
    SoundBuilder sound(0.2);
    sound.Add(Tone{.length = 0.2, .amplitude = amplitude, .decay = 1});
    sound.Add(
        Tone{.length = 0.2, .startHz = 660, .endHz = 660, .amplitude = amplitude, .decay = 1});
    const engine::AudioClip clip = sound.Finish("test", 0.7);
    EXPECT_EQ(clip.sampleRate, 44100);
    EXPECT_EQ(clip.channels, 1);
    EXPECT_EQ(clip.samples.size(), 8820u);
    EXPECT_NEAR(Peak(clip), 0.7 * 32767, 1) << amplitude;
  }
}

TEST(SoundBuilderTest, TonesSoundAtTheirPitchAndGlideBetweenPitches) {
  SoundBuilder steady(1);
  steady.Add(Tone{.length = 1, .startHz = 440, .endHz = 440, .decay = 10});
  // A 440 Hz tone changes sign twice per cycle, hence 880. The window leaves out the first and
  // last tenth of a second, where the envelope rises and fades.
  EXPECT_NEAR(CrossingRate(steady.Finish("steady"), 0.1, 0.9), 880, 10);

  SoundBuilder glide(1);
  glide.Add(Tone{.length = 1, .startHz = 200, .endHz = 800, .decay = 10});
  const engine::AudioClip clip = glide.Finish("glide");
  // The glide multiplies the pitch by 4 over one second, so at time t it is 200 * 4^t. The first
  // tenth is judged by its middle, t = 0.05, which gives about 214 Hz, and the last by t = 0.95,
  // about 746 Hz.
  EXPECT_NEAR(CrossingRate(clip, 0, 0.1) / 2, 200 * std::pow(4, 0.05), 15);
  EXPECT_NEAR(CrossingRate(clip, 0.9, 1.0) / 2, 200 * std::pow(4, 0.95), 25);
}

TEST(SoundBuilderTest, EnvelopesStartAndEndAtSilence) {
  SoundBuilder sound(0.3);
  sound.Add(Tone{.start = 0.05, .length = 0.1, .attack = 0.01, .decay = 1});
  const engine::AudioClip clip = sound.Finish("test");
  auto at = [&](double seconds) {
    return std::abs(int{clip.samples[static_cast<size_t>(seconds * 44100)]});
  };
  // The tone starts at 0.05 s, so this sample lies just before it. The next one is 0.2 ms into an
  // attack of 10 ms.
  EXPECT_EQ(at(0.049), 0);
  EXPECT_LT(at(0.0502), 0.05 * 32767) << "the attack ramps up";
  EXPECT_LT(at(0.1499), 0.05 * 32767) << "the tail fades instead of stopping with a click";
  EXPECT_EQ(at(0.2), 0);
}

TEST(SoundBuilderTest, NoiseFollowsTheSeedAndItsFilter) {
  auto noise = [](uint32_t seed, double highHz) {
    SoundBuilder sound(0.2, seed);
    sound.Add(Noise{.length = 0.2, .decay = 1, .highHz = highHz});
    return sound.Finish("noise");
  };
  EXPECT_EQ(noise(7, 20000).samples, noise(7, 20000).samples);
  EXPECT_NE(noise(7, 20000).samples, noise(8, 20000).samples);
  // A lower cut-off removes the fast changes between samples, so the steps shrink more than the
  // level does.
  EXPECT_LT(Brightness(noise(7, 500)), Brightness(noise(7, 20000)) / 3);
}

TEST(SoundBuilderTest, PartsPastTheEndAreCutAndSilenceStaysSilent) {
  SoundBuilder sound(0.1);
  // Both parts start after the clip's 0.1 s, so the mix stays empty and Finish has no peak to
  // scale from. It must still return all 4410 samples, as zeros.
  sound.Add(Tone{.start = 0.2, .length = 0.1});
  sound.Add(Noise{.start = 0.5});
  const engine::AudioClip clip = sound.Finish("empty");
  EXPECT_EQ(clip.samples.size(), 4410u);
  EXPECT_EQ(Peak(clip), 0);
}

}  // namespace
}  // namespace art
