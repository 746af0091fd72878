// The engine's sound: the audio device over SDL_mixer, the effect channels that audio sources play
// on, and the one music stream. Opening never stops the program: with no sound device it falls back
// to SDL's dummy driver (sound is mixed and dropped), and with no driver at all it runs silent.
// One Audio exists at a time: SDL_mixer's device and music stream are process-wide.
#pragma once

#include <array>
#include <cstdint>
#include <memory>
#include <string>
#include <unordered_map>

#include "engine/AudioClip.h"
#include "engine/Engine.h"
#include "engine/MixerHandles.h"
#include "engine/MusicStream.h"

namespace engine {

class Audio : public EngineService {
 public:
  static constexpr int kSampleRate = 44100;
  static constexpr int kOutputChannels = 2;
  static constexpr int kMixChannels = 16;

  // One play of a clip on one channel. A channel is reused once its sound ends or gives way, so a
  // voice is only good while its ticket still owns the channel.
  struct Voice {
    int channel = -1;
    uint64_t ticket = 0;
  };

  Audio();
  Audio(const Audio&) = delete;
  Audio& operator=(const Audio&) = delete;

  // The current engine's audio service, or nullptr when it has none.
  static Audio* Current();

  bool isOpen() const { return device_.open; }
  // SDL's name of the driver in use ("alsa", "dummy", "disk"); empty when silent.
  const std::string& driver() const { return device_.driver; }

  // The sound-effects setting. Off halts every effect and later plays start nothing.
  void SetSoundEnabled(bool enabled);
  bool soundEnabled() const { return soundEnabled_; }
  // Master effect volume, 0..1, over every channel.
  void SetSoundVolume(float volume);
  float soundVolume() const { return soundVolume_; }

  // Plays a clip (converted to the device format once, then cached) on a free channel, or on the
  // one that has played longest when all are busy, at `gain` 0..1 under the master volume.
  // Returns an empty voice when nothing plays: no device, effects off, no clip or a bad clip.
  Voice PlayClip(const AudioClipPtr& clip, bool loop, float gain);
  bool IsPlaying(Voice voice) const;
  void Stop(Voice voice);
  void SetGain(Voice voice, float gain);

  MusicStream& music() { return music_; }

  void BeforeUpdate() override;

 private:
  struct Device {
    Device();
    ~Device();
    Device(const Device&) = delete;
    Device& operator=(const Device&) = delete;
    bool open = false;
    std::string driver;
  };
  struct CachedChunk {
    std::weak_ptr<const AudioClip> clip;  // a dead clip's address may come back for another clip
    ChunkHandle chunk;                    // null when the clip could not be converted
  };
  struct Channel {
    uint64_t ticket = 0;
    float gain = 0;
    AudioClipPtr clip;  // keeps the clip, and so its cached chunk, alive while it plays
  };

  Mix_Chunk* ChunkFor(const AudioClipPtr& clip);
  bool Owns(Voice voice) const;
  int ChannelVolume(float gain) const;

  // Declared first: the device closes after everything that plays on it is gone.
  Device device_;
  std::unordered_map<const AudioClip*, CachedChunk> chunks_;
  std::array<Channel, kMixChannels> channels_;
  uint64_t lastTicket_ = 0;
  bool soundEnabled_ = true;
  float soundVolume_ = 1;
  MusicStream music_;
};

}  // namespace engine
