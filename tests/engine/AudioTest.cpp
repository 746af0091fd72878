// Audio: the device on SDL's dummy driver, sources on the mixer's channels, sound proven to reach
// the mix through SDL's disk driver, and the music stream over files made with sox.
#include <SDL.h>
#include <SDL_mixer.h>
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <algorithm>
#include <chrono>
#include <cmath>
#include <condition_variable>
#include <cstdlib>
#include <cstring>
#include <functional>
#include <mutex>
#include <numbers>
#include <optional>
#include <random>
#include <string>
#include <thread>
#include <vector>

#include "engine/Audio.h"
#include "engine/AudioSource.h"
#include "engine/Engine.h"
#include "engine/MusicStream.h"
#include "engine/Resources.h"
#include "engine/Scene.h"
#include "support/Files.h"
#include "support/LogCapture.h"
#include "support/SoxTone.h"
#include "support/TempDir.h"

namespace engine {
namespace {

using ::testing::AllOf;
using ::testing::ElementsAre;
using ::testing::HasSubstr;
using ::testing::SizeIs;

// Sets an environment variable for the holder's life, then puts back what was there.
class ScopedEnv {
 public:
  // Keeps the name as a bare pointer, so the name must outlive the object, as the string literals
  // used here do.
  ScopedEnv(const char* name, const std::string& value) : name_(name) {
    // Copied into a string before setenv, because the pointer from getenv may not survive a change
    // of the variable.
    if (const char* old = std::getenv(name)) previous_ = old;
    setenv(name, value.c_str(), 1);
  }
  ~ScopedEnv() {
    if (previous_) {
      setenv(name_, previous_->c_str(), 1);
    } else {
      // A variable that was not set is removed again. Setting it to an empty string would be a
      // different state for code that asks whether it exists.
      unsetenv(name_);
    }
  }
  // A copy would put the old value back a second time, possibly after another holder had changed
  // the variable.
  ScopedEnv(const ScopedEnv&) = delete;
  ScopedEnv& operator=(const ScopedEnv&) = delete;

 private:
  const char* name_;
  std::optional<std::string> previous_;
};

AudioClipPtr Tone(int sampleRate, int channels, double seconds, double amplitude = 8000) {
  auto clip = std::make_shared<AudioClip>();
  clip->name = "tone";
  clip->sampleRate = sampleRate;
  clip->channels = channels;
  const auto frames = static_cast<size_t>(seconds * sampleRate);
  for (size_t i = 0; i < frames; ++i) {
    const double value =
        amplitude * std::sin(2 * std::numbers::pi * 440 * static_cast<double>(i) / sampleRate);
    clip->samples.insert(clip->samples.end(), channels, static_cast<int16_t>(value));
  }
  return clip;
}

constexpr const char* kTone = "test-audio/tone";
constexpr const char* kLoud = "test-audio/loud";

void RegisterTestSounds() {
  // The handler receives the path without its prefix, so "test-audio/tone" arrives as "tone". A
  // name it does not know gives a null clip.
  Resources::RegisterSounds("test-audio/", [](std::string_view rest) -> AudioClipPtr {
    if (rest == "tone") return Tone(44100, 1, 2);
    if (rest == "loud") return Tone(44100, 2, 2, 30000);
    return nullptr;
  });
}

// The "audio: ..." lines the device logged, of any level.
std::vector<std::string> AudioLines(const testsupport::LogCapture& log) {
  // Lines are collected level by level, so the result is not in the order of logging when levels
  // are mixed.
  std::vector<std::string> lines;
  for (const char* level : {"info", "warning", "error"}) {
    for (const std::string& line : log.Lines(level)) {
      if (line.starts_with("audio:")) lines.push_back(line);
    }
  }
  return lines;
}

// The volume of every channel the mixer is playing right now.
std::vector<int> PlayingVolumes() {
  std::vector<int> volumes;
  // An argument of -1 makes both mixer calls report without changing anything: the number of
  // channels here and the volume below. A silent channel that is still playing is listed with 0.
  for (int channel = 0; channel < Mix_AllocateChannels(-1); ++channel) {
    if (Mix_Playing(channel)) volumes.push_back(Mix_Volume(channel, -1));
  }
  return volumes;
}

// An engine with the audio service on the dummy driver and one live, empty scene.
class AudioTest : public ::testing::Test {
 protected:
  AudioTest() {
    RegisterTestSounds();
    engine.scenes.Register("AudioTest", [](Scene&) {});
    engine.scenes.LoadScene("AudioTest");
    engine.Frame(0);
  }

  // A source whose fields are set before its object goes live, as a scene builder would set them.
  AudioSource& Source(const std::string& name, const char* clipPath = kTone,
                      bool playOnAwake = false, bool loop = true) {
    GameObject& object = engine.scenes.activeScene()->CreateRoot(name);
    // Setting fields on a live object would be too late for playOnAwake, which acts when the
    // object becomes active.
    object.SetActive(false);
    auto& source = object.AddComponent<AudioSource>();
    source.clip = Resources::LoadClip(clipPath);
    source.playOnAwake = playOnAwake;
    source.loop = loop;
    object.SetActive(true);
    return source;
  }

  // Members are built in this order, so the driver is chosen before the audio service opens the
  // device. They go in reverse, so the engine closes the device before the variable is put back.
  ScopedEnv driver_{"SDL_AUDIODRIVER", "dummy"};
  Engine engine;
  // The engine owns the service; this reference is valid for as long as the engine is.
  Audio& audio = engine.AddService(std::make_unique<Audio>());
};

TEST(AudioDeviceTest, OpensOnTheDummyDriverWithOneLogLineAndClosesCleanly) {
  ScopedEnv driver("SDL_AUDIODRIVER", "dummy");
  // Other tests in the same process may have left the subsystem running, so the end is compared
  // with the state before and not with zero.
  const Uint32 audioBefore = SDL_WasInit(SDL_INIT_AUDIO);
  {
    testsupport::LogCapture log;
    Audio audio;
    EXPECT_TRUE(audio.isOpen());
    EXPECT_EQ(audio.driver(), "dummy");
    int rate = 0, channels = 0;
    Uint16 format = 0;
    ASSERT_NE(Mix_QuerySpec(&rate, &format, &channels), 0);
    EXPECT_EQ(rate, 44100);
    EXPECT_EQ(channels, 2);
    EXPECT_EQ(Mix_AllocateChannels(-1), 16);
    EXPECT_THAT(AudioLines(log), ElementsAre(HasSubstr("dummy")));
  }
  // Mix_QuerySpec returns how often the device is open, so 0 means that the destructor closed it
  // fully.
  EXPECT_EQ(Mix_QuerySpec(nullptr, nullptr, nullptr), 0) << "the mixer is closed";
  EXPECT_EQ(SDL_WasInit(SDL_INIT_AUDIO), audioBefore) << "the audio subsystem is handed back";
}

TEST(AudioDeviceTest, AFailingDriverFallsBackToDummyAndLeavesLaterChoicesToTheEnvironment) {
  ScopedEnv driver("SDL_AUDIODRIVER", "no-such-driver");
  testsupport::LogCapture log;
  {
    Audio audio;
    EXPECT_TRUE(audio.isOpen());
    EXPECT_EQ(audio.driver(), "dummy");
    EXPECT_EQ(SDL_GetCurrentAudioDriver(), std::string("dummy"));
  }
  // One line has to name both the driver that failed and its replacement; a second audio line
  // would fail the check.
  EXPECT_THAT(AudioLines(log),
              ElementsAre(AllOf(HasSubstr("no-such-driver"), HasSubstr("dummy driver"))));
  // An override left in place would hide the environment variable from a later opening in the same
  // process. Reading the variable's value back through the hint shows that it is gone.
  EXPECT_STREQ(SDL_GetHint(SDL_HINT_AUDIODRIVER), "no-such-driver")
      << "the fallback's override is lifted";
}

// An engine whose audio service opens the device on a worker thread. Nothing touches the mixer
// until the test puts the opened device to use, so what waits is known exactly.
class BackgroundAudioTest : public ::testing::Test {
 protected:
  BackgroundAudioTest() {
    RegisterTestSounds();
    // Loaded here so that a test can ask for sounds at once, while the device is still being
    // opened.
    tone = Resources::LoadClip(kTone);
  }

  ScopedEnv driver_{"SDL_AUDIODRIVER", "dummy"};
  Engine engine;
  Audio& audio = engine.AddService(std::make_unique<Audio>(Audio::Opening::InBackground));
  AudioClipPtr tone;
};

TEST_F(BackgroundAudioTest, EffectsAskedForWhileOpeningPlayOnceTheDeviceIsInUse) {
  EXPECT_TRUE(audio.isOpening());
  EXPECT_FALSE(audio.isOpen());
  // Three sounds are asked for before the device is in use. One is kept, one is stopped and one
  // has its gain lowered while waiting, so two should start, each with its latest gain.
  const Audio::Voice kept = audio.PlayClip(tone, true, 0.5f);
  const Audio::Voice stopped = audio.PlayClip(tone, true, 1);
  const Audio::Voice quieter = audio.PlayClip(tone, true, 1);
  audio.Stop(stopped);
  audio.SetGain(quieter, 0.25f);
  EXPECT_TRUE(audio.IsPlaying(kept)) << "a waiting sound counts as playing";
  EXPECT_FALSE(audio.IsPlaying(stopped));

  audio.FinishOpening();
  EXPECT_FALSE(audio.isOpening());
  EXPECT_TRUE(audio.isOpen());
  EXPECT_EQ(audio.driver(), "dummy");
  // Gain is scaled to the mixer's range of 128: 0.5 gives 64 and 0.25 gives 32. The stopped sound
  // takes no channel.
  EXPECT_THAT(PlayingVolumes(), ::testing::UnorderedElementsAre(64, 32));
  EXPECT_TRUE(audio.IsPlaying(kept));
  audio.SetGain(kept, 1);
  // Voices handed out before the opening must still address the right channels, so stopping one
  // leaves just the other, now at full gain.
  audio.Stop(quieter);
  EXPECT_THAT(PlayingVolumes(), ElementsAre(MIX_MAX_VOLUME)) << "a waited voice still steers";
  audio.Stop(kept);
  EXPECT_EQ(Mix_Playing(-1), 0);
}

TEST_F(BackgroundAudioTest, TheOldestWaitingEffectGivesWayWhenAChannelsWorthAreWaiting) {
  std::vector<Audio::Voice> voices;
  // Asks for one sound more than there are channels: with 16 channels the 17th request pushes out
  // voices[0], and voices[1] to voices[16] remain.
  for (int i = 0; i <= Audio::kMixChannels; ++i) voices.push_back(audio.PlayClip(tone, true, 1));
  EXPECT_FALSE(audio.IsPlaying(voices.front()));
  EXPECT_TRUE(audio.IsPlaying(voices.back()));
  audio.FinishOpening();
  EXPECT_EQ(Mix_Playing(-1), Audio::kMixChannels);
  EXPECT_FALSE(audio.IsPlaying(voices.front()));
  EXPECT_TRUE(audio.IsPlaying(voices[1]));
}

TEST_F(BackgroundAudioTest, SoundOffDropsTheWaitingEffects) {
  const Audio::Voice dropped = audio.PlayClip(tone, true, 1);
  audio.SetSoundEnabled(false);
  EXPECT_FALSE(audio.IsPlaying(dropped));
  // Ticket 0 marks a request that was refused, so callers can tell it from a voice that was
  // started or is waiting.
  EXPECT_EQ(audio.PlayClip(tone, true, 1).ticket, 0u);
  // Switched on again before the device is put to use, so the silence below can only mean that the
  // waiting sound was dropped and not merely held back.
  audio.SetSoundEnabled(true);
  audio.FinishOpening();
  EXPECT_EQ(Mix_Playing(-1), 0);
}

TEST_F(BackgroundAudioTest, AFrameAfterTheOpeningEndsPutsTheDeviceToUse) {
  // This fixture loads no scene of its own, and the engine needs one before it can run frames.
  engine.scenes.Register("Quiet", [](Scene&) {});
  engine.scenes.LoadScene("Quiet");
  const Audio::Voice voice = audio.PlayClip(tone, true, 1);
  // The worker needs a moment on the dummy driver; every frame looks whether it is done.
  while (audio.isOpening()) engine.Frame(0.016);
  EXPECT_TRUE(audio.isOpen());
  EXPECT_EQ(Mix_Playing(-1), 1);
  audio.Stop(voice);
}

TEST(AudioDeviceTest, ClosingWhileStillOpeningHandsTheAudioSubsystemBack) {
  ScopedEnv driver("SDL_AUDIODRIVER", "dummy");
  // Measured before the service exists, because its background opening starts the subsystem and
  // its destructor has to undo exactly that.
  const Uint32 audioBefore = SDL_WasInit(SDL_INIT_AUDIO);
  { Audio audio(Audio::Opening::InBackground); }
  EXPECT_EQ(Mix_QuerySpec(nullptr, nullptr, nullptr), 0) << "the mixer is closed";
  EXPECT_EQ(SDL_WasInit(SDL_INIT_AUDIO), audioBefore);
}

TEST_F(AudioTest, PlayStartsAChannelAndEveryWayOfStoppingEndsIt) {
  // Each row is one way to end a sound. They share one check because the result has to be the
  // same: no busy channel and a source that reports silence at once, without a frame in between.
  const std::vector<std::pair<const char*, std::function<void(AudioSource&)>>> stoppers = {
      {"Stop", [](AudioSource& s) { s.Stop(); }},
      {"disable the component", [](AudioSource& s) { s.SetEnabled(false); }},
      {"deactivate the object", [](AudioSource& s) { s.gameObject().SetActive(false); }},
      {"deactivate a parent",
       [this](AudioSource& s) {
         // The sounding object itself stays switched on; it falls silent because its new parent is
         // inactive.
         GameObject& panel = engine.scenes.activeScene()->CreateRoot("Panel");
         s.gameObject().SetParent(panel);
         panel.SetActive(false);
       }},
      {"destroy the object", [](AudioSource& s) { Destroy(s.gameObject()); }},
      {"switch sound effects off", [this](AudioSource&) { audio.SetSoundEnabled(false); }},
  };
  for (const auto& [how, stop] : stoppers) {
    SCOPED_TRACE(how);
    // One of the rows switches effects off, so each round turns them on first and the rows may
    // stand in any order.
    audio.SetSoundEnabled(true);
    AudioSource& source = Source("Speaker");
    EXPECT_FALSE(source.isPlaying()) << "playOnAwake is off";
    source.Play();
    EXPECT_TRUE(source.isPlaying());
    EXPECT_EQ(Mix_Playing(-1), 1);
    // Game time is frozen for one frame to show that a sound runs on regardless, then set going
    // again before the stop is tried.
    engine.time.setTimeScale(0);
    engine.Frame(0.1);
    EXPECT_TRUE(source.isPlaying()) << "a paused game does not pause sound";
    engine.time.setTimeScale(1);

    stop(source);
    EXPECT_EQ(Mix_Playing(-1), 0);
    EXPECT_FALSE(source.isPlaying());
    Destroy(source.gameObject());
    engine.Frame(0);
  }
}

TEST_F(AudioTest, PlayOnAwakePlaysEachTimeTheSourceComesAliveAndADisabledSourceRefusesToPlay) {
  AudioSource& automatic = Source("Automatic", kTone, true);
  EXPECT_TRUE(automatic.isPlaying());
  // Deactivating ends the sound and activating starts it anew, so playOnAwake works on each
  // activation and not just on the first.
  automatic.gameObject().SetActive(false);
  EXPECT_FALSE(automatic.isPlaying());
  automatic.gameObject().SetActive(true);
  EXPECT_TRUE(automatic.isPlaying());
  automatic.Stop();

  AudioSource& manual = Source("Manual", kTone, false);
  EXPECT_FALSE(manual.isPlaying());
  manual.SetEnabled(false);
  testsupport::LogCapture log;
  manual.Play();
  manual.PlayOneShot(Resources::LoadClip(kTone));
  EXPECT_FALSE(manual.isPlaying());
  EXPECT_EQ(Mix_Playing(-1), 0);
  // Play and PlayOneShot each log one warning that names the object, hence the same match twice.
  EXPECT_THAT(log.Lines("warning"), ElementsAre(HasSubstr("Manual"), HasSubstr("Manual")));
}

TEST_F(AudioTest, AMutedSourcePlaysSilentlyAndSoundOffPlaysNothing) {
  AudioSource& source = Source("Speaker");
  // Set before Play, so the channel has to start at volume 0 and not be turned down a moment
  // later.
  source.mute = true;
  source.Play();
  EXPECT_THAT(PlayingVolumes(), ElementsAre(0)) << "muted from the first buffer";
  source.mute = false;
  // mute is a plain field, so the mixer learns of the change when the next frame passes it on.
  engine.Frame(0.016);
  EXPECT_THAT(PlayingVolumes(), ElementsAre(MIX_MAX_VOLUME)) << "unmuting brings the loop back";

  // Unlike mute, which keeps the channel running at volume 0, the sound setting frees the channel
  // and refuses new sounds until it is on again.
  audio.SetSoundEnabled(false);
  EXPECT_FALSE(audio.soundEnabled());
  source.Play();
  source.PlayOneShot(Resources::LoadClip(kTone));
  engine.Frame(0.016);
  EXPECT_FALSE(source.isPlaying());
  EXPECT_EQ(Mix_Playing(-1), 0);

  audio.SetSoundEnabled(true);
  source.Play();
  EXPECT_TRUE(source.isPlaying());
}

TEST_F(AudioTest, ChannelVolumeIsSourceVolumeTimesOneShotScaleTimesMaster) {
  struct Case {
    float volume, scale, master;
    int expected;
  };
  // The product is scaled to 128 and capped there: 0.5 * 0.5 * 0.5 * 128 = 16, while a volume of 2
  // still gives 128. With a master volume of 0 the sound keeps its channel at 0.
  const Case cases[] = {
      {1, 1, 1, 128},         {0.5f, 1, 1, 64}, {1, 0.5f, 1, 64},
      {0.5f, 0.5f, 0.5f, 16}, {2, 1, 1, 128},   {1, 1, 0, 0},
  };
  AudioSource& source = Source("Speaker");
  for (const Case& c : cases) {
    SCOPED_TRACE(::testing::Message() << c.volume << " x " << c.scale << " x " << c.master);
    audio.SetSoundVolume(c.master);
    source.volume = c.volume;
    source.PlayOneShot(Resources::LoadClip(kTone), c.scale);
    EXPECT_THAT(PlayingVolumes(), ElementsAre(c.expected));
    // Ended before the next row, since PlayingVolumes lists all busy channels and each row expects
    // exactly one.
    source.Stop();
  }

  audio.SetSoundVolume(1);
  source.volume = 1;
  source.Play();
  source.PlayOneShot(Resources::LoadClip(kTone), 0.5f);
  source.volume = 0.5f;
  engine.Frame(0.016);
  // The source volume of 0.5 gives 64 for its own sound and, with the one-shot scale of 0.5, 32
  // for the other. The scale given at the start must be remembered for this.
  EXPECT_THAT(PlayingVolumes(), ::testing::UnorderedElementsAre(64, 32))
      << "volume reaches playing sounds";
  // The master volume reaches the channels within the call, so no frame is run before the check;
  // the source's own volume needed one.
  audio.SetSoundVolume(0.5f);
  EXPECT_THAT(PlayingVolumes(), ::testing::UnorderedElementsAre(32, 16))
      << "so does the master volume";
}

TEST_F(AudioTest, OneShotsOverlapPlayRestartsOnlyItselfAndStopEndsThemAll) {
  AudioSource& source = Source("Speaker");
  const AudioClipPtr own = source.clip;
  source.Play();
  source.PlayOneShot(Resources::LoadClip(kLoud));
  source.PlayOneShot(Resources::LoadClip(kLoud));
  EXPECT_EQ(Mix_Playing(-1), 3);
  EXPECT_EQ(source.clip, own) << "a one-shot leaves the clip alone";
  // Only the sound begun by Play is replaced; the two one-shots sound on, so the total stays at 3.
  source.Play();
  EXPECT_EQ(Mix_Playing(-1), 3) << "Play replaces its own sound";
  source.Stop();
  EXPECT_EQ(Mix_Playing(-1), 0);
  EXPECT_FALSE(source.isPlaying());
}

TEST_F(AudioTest, AOneShotOfATemporaryClipPlaysOnAfterTheCallerLetsItGo) {
  AudioSource& source = Source("Speaker");
  // The test keeps no pointer to this clip, so whatever plays it has to hold the samples for as
  // long as the sound lasts.
  source.PlayOneShot(Tone(22050, 1, 2));
  const AudioClipPtr other = Tone(44100, 2, 1);
  const Audio::Voice voice = audio.PlayClip(other, false, 1);  // a new clip: the cache tidies up
  engine.Frame(0.016);
  EXPECT_TRUE(source.isPlaying());
  // One channel for the one-shot and one for the voice: tidying up for the new clip must not free
  // samples that are still being played.
  EXPECT_EQ(Mix_Playing(-1), 2);
  audio.Stop(voice);
}

TEST_F(AudioTest, ClipsAreConvertedToTheDeviceFormatOnceEach) {
  struct Case {
    int rate, channels;
    double seconds;
  };
  const Case cases[] = {{44100, 2, 1}, {44100, 1, 1}, {22050, 1, 1}, {48000, 2, 1}, {8000, 1, 1}};
  for (const Case& c : cases) {
    SCOPED_TRACE(::testing::Message() << c.rate << " Hz, " << c.channels << " channels");
    const AudioClipPtr clip = Tone(c.rate, c.channels, c.seconds);
    const Audio::Voice first = audio.PlayClip(clip, false, 1);
    const Audio::Voice second = audio.PlayClip(clip, false, 1);
    ASSERT_TRUE(audio.IsPlaying(first));
    ASSERT_TRUE(audio.IsPlaying(second));
    const Mix_Chunk* chunk = Mix_GetChunk(first.channel);
    // Both voices point at the same mixer chunk, so the second request reused the converted
    // samples.
    EXPECT_EQ(Mix_GetChunk(second.channel), chunk) << "converted once";
    // The device runs at 44100 Hz with two 16-bit channels, so one second is 44100 * 2 * 2 =
    // 176400 bytes. The one percent allows for the length that resampling gives.
    const double deviceBytes = c.seconds * 44100 * 2 * sizeof(int16_t);
    EXPECT_NEAR(chunk->alen, deviceBytes, deviceBytes * 0.01);
    audio.Stop(first);
    audio.Stop(second);
  }

  // Three clips that cannot be played: one without samples, one with zero channels, and one whose
  // single sample does not fill a two-channel frame. Each is refused with ticket 0 and one
  // warning.
  AudioClip noFrames;
  AudioClip noChannels = *Tone(44100, 1, 0.1);
  noChannels.channels = 0;
  AudioClip oddTail;
  oddTail.channels = 2;
  oddTail.samples = {1000};
  testsupport::LogCapture log;
  for (const AudioClip& bad : {noFrames, noChannels, oddTail}) {
    const Audio::Voice voice = audio.PlayClip(std::make_shared<AudioClip>(bad), false, 1);
    EXPECT_EQ(voice.ticket, 0u);
    EXPECT_FALSE(audio.IsPlaying(voice));
  }
  EXPECT_EQ(Mix_Playing(-1), 0);
  EXPECT_THAT(log.Lines("warning"), SizeIs(3));
}

TEST_F(AudioTest, WhenEveryChannelIsBusyANewSoundTakesOneAndItsOldOwnerKnows) {
  std::vector<AudioSource*> sources;
  // Starts one source more than there are channels. The loops never end by themselves, so one
  // sound has to give up its channel to the last.
  for (int i = 0; i <= Audio::kMixChannels; ++i) {
    sources.push_back(&Source("Speaker" + std::to_string(i)));
    sources.back()->Play();
  }
  EXPECT_EQ(Mix_Playing(-1), Audio::kMixChannels);
  // The source that lost its channel must report silence. If it only remembered the channel
  // number, it would take the newcomer's sound for its own and the count would be one too high.
  EXPECT_EQ(
      std::count_if(sources.begin(), sources.end(), [](AudioSource* s) { return s->isPlaying(); }),
      Audio::kMixChannels);
  EXPECT_TRUE(sources.back()->isPlaying()) << "the newest sound always gets a channel";
}

// Counts buffers the mixer has finished, from the audio thread.
class MixCounter {
 public:
  // The mixer takes a plain function and a pointer, so the object comes back through the first
  // argument.
  static void Count(void* self, Uint8*, int) { static_cast<MixCounter*>(self)->Add(); }

  int count() {
    std::lock_guard lock(mutex_);
    return count_;
  }
  bool WaitFor(int target, std::chrono::milliseconds limit) {
    std::unique_lock lock(mutex_);
    // Waits with a condition, so a target already reached returns at once and a stray wake-up is
    // ignored. The result is false if the limit passes first.
    return changed_.wait_for(lock, limit, [&] { return count_ >= target; });
  }

 private:
  void Add() {
    {
      std::lock_guard lock(mutex_);
      ++count_;
    }
    // Called after the lock is released, so the woken thread does not run straight into a held
    // mutex.
    changed_.notify_all();
  }

  std::mutex mutex_;
  std::condition_variable changed_;
  int count_ = 0;
};

// The one test that waits for the audio thread: the disk driver mixes in real time, so it waits
// (at most 2 s, about 30 ms in practice) until ten whole buffers (the disk driver's are short)
// were mixed after the sound began.
TEST(AudioMixTest, ALoudClipReachesTheMixedOutputAndAMutedOneLeavesItSilent) {
  for (const bool muted : {false, true}) {
    SCOPED_TRACE(muted ? "muted" : "loud");
    testsupport::TempDir dir;
    const auto output = dir / "mix.raw";
    {
      // Both variables must be set before the audio service is created, because SDL reads them
      // when the device is opened.
      ScopedEnv driver("SDL_AUDIODRIVER", "disk");
      ScopedEnv file("SDL_DISKAUDIOFILE", output.string());
      RegisterTestSounds();
      Engine engine;
      Audio& audio = engine.AddService(std::make_unique<Audio>());
      ASSERT_EQ(audio.driver(), "disk");
      engine.scenes.Register("Mix", [muted](Scene& scene) {
        auto& source = scene.CreateRoot("Speaker").AddComponent<AudioSource>();
        source.clip = Resources::LoadClip(kLoud);
        source.loop = true;
        source.mute = muted;
        source.playOnAwake = false;
      });
      engine.scenes.LoadScene("Mix");
      MixCounter mixed;
      Mix_SetPostMix(MixCounter::Count, &mixed);
      engine.Frame(0);
      auto* source = engine.scenes.activeScene()->FindObjectOfType<AudioSource>();
      ASSERT_NE(source, nullptr);
      source->Play();
      ASSERT_TRUE(source->isPlaying());
      // Counts on from the present number, so buffers mixed before the sound began do not help to
      // reach the ten.
      EXPECT_TRUE(mixed.WaitFor(mixed.count() + 10, std::chrono::seconds(2)));
      // The counter is destroyed before the engine at the end of the block, so the audio thread
      // has to be detached from it while both still exist.
      Mix_SetPostMix(nullptr, nullptr);
    }
    // Read after the block has closed the device, when the driver has finished writing the file.
    const std::string bytes = testsupport::ReadFile(output);
    // Guards the muted case: an empty file would also have a peak of 0 and prove nothing.
    ASSERT_GT(bytes.size(), 4096u);
    std::vector<int16_t> samples(bytes.size() / sizeof(int16_t));
    std::memcpy(samples.data(), bytes.data(), samples.size() * sizeof(int16_t));
    int peak = 0;
    // Widened to int first, because the magnitude of -32768 does not fit in int16_t.
    for (int16_t s : samples) peak = std::max(peak, std::abs(static_cast<int>(s)));
    if (muted) {
      EXPECT_EQ(peak, 0);
    } else {
      EXPECT_GT(peak, 25000) << "the clip peaks at 30000";
    }
  }
}

// Music files made with sox, in a fresh folder per test.
class MusicTest : public AudioTest {
 protected:
  std::filesystem::path MakeTone(const std::string& name, double seconds) {
    std::filesystem::path path = dir / name;
    // A function that returns a value cannot use ASSERT, so a failure is noted here and the test
    // goes on with a path to a missing file.
    EXPECT_TRUE(testsupport::MakeTone(path, seconds)) << "sox could not make " << path;
    return path;
  }

  // Belongs to the audio service of the base fixture, which is fully built before this member.
  MusicStream& music = audio.music();
  testsupport::TempDir dir;
};

TEST_F(MusicTest, EachFileFormatPlaysPausesResumesAndStops) {
  int finished = 0;
  music.onFinished = [&finished] { ++finished; };
  for (const char* format : {"ogg", "flac", "wav", "mp3"}) {
    SCOPED_TRACE(format);
    const auto file = MakeTone(std::string("tone.") + format, 3);
    ASSERT_TRUE(music.Play(file, false));
    EXPECT_TRUE(music.IsPlaying());
    // The mixer is asked as well as the stream, so the stream's own bookkeeping cannot pass by
    // itself.
    EXPECT_EQ(Mix_PlayingMusic(), 1);
    ASSERT_TRUE(music.Duration().has_value());
    EXPECT_NEAR(*music.Duration(), 3.0, 0.1);
    ASSERT_TRUE(music.Position().has_value());
    EXPECT_GE(*music.Position(), 0);
    EXPECT_LT(*music.Position(), 3);

    music.Pause();
    // Paused and playing exclude each other in the stream. The mixer keeps a separate flag for a
    // paused track, so that one is checked on its own.
    EXPECT_TRUE(music.IsPaused());
    EXPECT_FALSE(music.IsPlaying());
    EXPECT_EQ(Mix_PausedMusic(), 1);
    music.Resume();
    EXPECT_TRUE(music.IsPlaying());
    EXPECT_EQ(Mix_PausedMusic(), 0);

    music.Stop();
    EXPECT_FALSE(music.IsPlaying());
    EXPECT_FALSE(music.IsPaused());
    EXPECT_EQ(Mix_PlayingMusic(), 0);
    EXPECT_FALSE(music.Position().has_value());
    // The end of a track is reported during a frame, so one must run before the count of 0 below
    // says anything.
    engine.Frame(0.016);
  }
  EXPECT_EQ(finished, 0) << "stopping is not finishing";
}

TEST_F(MusicTest, ABuiltInClipPlaysAsLoopingMenuMusicAndAFileReplacesIt) {
  ASSERT_TRUE(music.Play(Tone(22050, 1, 2), true));
  EXPECT_TRUE(music.IsPlaying());
  EXPECT_EQ(Mix_PlayingMusic(), 1);
  ASSERT_TRUE(music.Duration().has_value());
  EXPECT_NEAR(*music.Duration(), 2.0, 0.05);

  // Paused on purpose, so that the next Play has to clear the pause and not carry it over to the
  // new track.
  music.Pause();
  ASSERT_TRUE(music.Play(MakeTone("song.ogg", 3), false));
  EXPECT_TRUE(music.IsPlaying()) << "a new track is not paused";
  EXPECT_EQ(Mix_PausedMusic(), 0);
  EXPECT_NEAR(*music.Duration(), 3.0, 0.1);
}

TEST_F(MusicTest, ATrackThatCannotLoadFailsWithALogLineAndThePreviousTrackPlaysOn) {
  const auto words = dir / "words.mp3";
  testsupport::WriteFile(words, "these are words, not music\n");
  testsupport::WriteFile(dir / "words.ogg", "these are words, not music\n");
  testsupport::WriteFile(dir / "empty.wav", "");
  // A fixed seed gives the same noise on each run, so a failure can be repeated.
  std::mt19937 random(5);
  std::string noise(8000, '\0');
  for (char& c : noise) c = static_cast<char>(random());
  testsupport::WriteFile(dir / "noise.flac", noise);

  // The good track loops, so it cannot run out while the failing files are tried one after
  // another.
  ASSERT_TRUE(music.Play(MakeTone("good.wav", 3), true));
  for (const char* name : {"words.mp3", "words.ogg", "empty.wav", "noise.flac", "missing.ogg"}) {
    SCOPED_TRACE(name);
    testsupport::LogCapture log;
    EXPECT_FALSE(music.Play(dir / name, false));
    EXPECT_THAT(log.Lines("warning"), ElementsAre(HasSubstr(name)));
    EXPECT_TRUE(music.IsPlaying());
    EXPECT_EQ(Mix_PlayingMusic(), 1);
    // The files that fail have no such length, so a duration of 3 s shows that the stream still
    // describes the old track and did not lose it during the attempt.
    EXPECT_NEAR(*music.Duration(), 3.0, 0.05) << "still the good track";
  }

  testsupport::LogCapture log;
  // A null clip and a clip without samples are both refused with a warning each, and the track
  // already playing goes on.
  EXPECT_FALSE(music.Play(AudioClipPtr(), false));
  EXPECT_FALSE(music.Play(std::make_shared<AudioClip>(), false));
  EXPECT_THAT(log.Lines("warning"), SizeIs(2));
  EXPECT_TRUE(music.IsPlaying());
}

TEST_F(MusicTest, TheEndOfATrackIsDeliveredOnceOnTheMainThreadAndNeverForStopOrReplace) {
  const std::thread::id mainThread = std::this_thread::get_id();
  std::vector<std::thread::id> calls;
  // Records the calling thread and not just a count, so one list proves both how often and where
  // the callback ran.
  music.onFinished = [&calls] { calls.push_back(std::this_thread::get_id()); };

  ASSERT_TRUE(music.Play(Tone(44100, 2, 3), false));
  // Replaces a running track, which ends it inside the mixer. That end must not be taken for a
  // track that finished.
  ASSERT_TRUE(music.Play(Tone(44100, 2, 3), false));
  engine.Frame(0.016);
  music.Stop();
  engine.Frame(0.016);
  EXPECT_TRUE(calls.empty()) << "replacing and stopping are not finishing";

  ASSERT_TRUE(music.Play(Tone(44100, 2, 3), false));
  // The mixer ends a track on its own thread, as it does when a file runs out.
  std::thread([] { Mix_HaltMusic(); }).join();
  // The thread was joined, so the halt has certainly happened by now; the callback is still
  // outstanding because only a frame delivers it.
  EXPECT_TRUE(calls.empty()) << "nothing is called from the audio thread";
  engine.Frame(0.016);
  EXPECT_THAT(calls, ElementsAre(mainThread));
  EXPECT_FALSE(music.IsPlaying());
  engine.Frame(0.016);
  EXPECT_THAT(calls, SizeIs(1)) << "delivered once";
}

TEST_F(MusicTest, TheMusicSettingSilencesTheStreamWithoutStoppingIt) {
  music.SetVolume(0.5f);
  EXPECT_EQ(Mix_VolumeMusic(-1), 64);
  ASSERT_TRUE(music.Play(Tone(44100, 2, 1), true));
  // Only the volume goes to 0. The stream keeps the chosen 0.5 and plays on, so switching back
  // restores 64 without starting the track again.
  music.SetEnabled(false);
  EXPECT_EQ(Mix_VolumeMusic(-1), 0);
  EXPECT_TRUE(music.IsPlaying());
  EXPECT_EQ(Mix_PlayingMusic(), 1);
  ASSERT_TRUE(music.Play(Tone(44100, 2, 1), true))
      << "tracks still change while the setting is off";
  EXPECT_EQ(Mix_VolumeMusic(-1), 0);
  music.SetEnabled(true);
  EXPECT_EQ(Mix_VolumeMusic(-1), 64);
  // Values above 1 are capped at the mixer's maximum of 128.
  music.SetVolume(2);
  EXPECT_EQ(Mix_VolumeMusic(-1), MIX_MAX_VOLUME);
}

}  // namespace
}  // namespace engine
