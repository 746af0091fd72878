// The engine's sound: the audio device over SDL_mixer, the effect channels that audio sources play
// on, and the one music stream. Opening never stops the program: with no sound device it falls back
// to SDL's dummy driver (sound is mixed and dropped), and with no driver at all it runs silent.
// Probing the drivers can take a tenth of a second, so the game opens the device on a worker thread
// and puts it to use at the first frame after it is ready; effects asked for before then wait for
// it. One Audio exists at a time: SDL_mixer's device and music stream are process-wide.
#pragma once

#include <array>
#include <cstdint>
#include <future>
#include <memory>
#include <string>
#include <unordered_map>
#include <vector>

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

  enum class Opening { Now, InBackground };

  explicit Audio(Opening opening = Opening::Now);
  ~Audio() override;
  Audio(const Audio&) = delete;
  Audio& operator=(const Audio&) = delete;

  // The current engine's audio service, or nullptr when it has none.
  static Audio* Current();

  // False while a background opening is still under way.
  bool isOpen() const { return device_.open; }
  bool isOpening() const { return opening_.valid(); }
  // SDL's name of the driver in use ("alsa", "dummy", "disk"); empty when silent or still opening.
  const std::string& driver() const { return device_.driver; }
  // Waits for a background opening to end and puts the device to use, playing the effects that
  // waited for it. Nothing to do once the device is open.
  void FinishOpening();

  // The sound-effects setting. Off halts every effect and later plays start nothing.
  void SetSoundEnabled(bool enabled);
  bool soundEnabled() const { return soundEnabled_; }
  // Master effect volume, 0..1, over every channel.
  void SetSoundVolume(float volume);
  float soundVolume() const { return soundVolume_; }

  // Plays a clip (converted to the device format once, then cached) on a free channel, or on the
  // one that has played longest when all are busy, at `gain` 0..1 under the master volume.
  // Returns an empty voice when nothing plays: no device, effects off, no clip or a bad clip.
  // While the device is still opening the play waits for it (the voice counts as playing), and the
  // oldest waiting play gives way when a channel's worth are waiting.
  Voice PlayClip(const AudioClipPtr& clip, bool loop, float gain);
  bool IsPlaying(Voice voice) const;
  void Stop(Voice voice);
  void SetGain(Voice voice, float gain);

  // Loading a track needs the device, so this finishes a background opening first. The game's
  // first frames play no music, so they never wait here.
  MusicStream& music() {
    FinishOpening();
    return music_;
  }

  void BeforeUpdate() override;

 private:
  // What opening the device came to; the opening may run on a worker thread.
  struct DeviceState {
    bool open = false;
    std::string driver;
  };
  // Owns an open mixer and closes it last.
  struct Device : DeviceState {
    Device() = default;
    ~Device();
    Device(const Device&) = delete;
    Device& operator=(const Device&) = delete;
    void Adopt(DeviceState state) { static_cast<DeviceState&>(*this) = std::move(state); }
  };
  struct WaitingPlay {
    uint64_t ticket = 0;
    AudioClipPtr clip;
    bool loop = false;
    float gain = 0;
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

  static DeviceState OpenDevice();
  // Puts a finished opening to use: the music stream and the waiting plays get the device.
  void UseOpenedDevice();
  Mix_Chunk* ChunkFor(const AudioClipPtr& clip);
  Voice Start(const AudioClipPtr& clip, bool loop, float gain, uint64_t ticket);
  // The channel a voice plays on, or -1. A voice that waited for the device keeps its ticket but
  // learns no channel, so it is found by its ticket.
  int ChannelOf(Voice voice) const;
  // Where a voice waits for the device, or -1.
  int WaitingIndex(Voice voice) const;
  int ChannelVolume(float gain) const;

  // Declared first: the device closes after everything that plays on it is gone.
  Device device_;
  std::future<DeviceState> opening_;
  std::vector<WaitingPlay> waiting_;
  std::unordered_map<const AudioClip*, CachedChunk> chunks_;
  std::array<Channel, kMixChannels> channels_;
  uint64_t lastTicket_ = 0;
  bool soundEnabled_ = true;
  float soundVolume_ = 1;
  MusicStream music_;
};

}  // namespace engine
