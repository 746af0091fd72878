// The one music stream: menu music from a built-in clip, or the music player's files (MP3, OGG,
// FLAC, WAV). SDL_mixer reports the end of a track on its audio thread; the stream only posts
// that there, and calls onFinished on the main thread when the audio service takes its frame turn.
#pragma once

#include <cstdint>
#include <filesystem>
#include <functional>
#include <optional>
#include <vector>

#include "engine/AudioClip.h"
#include "engine/MixerHandles.h"

namespace engine {

class MusicStream {
 public:
  MusicStream() = default;
  // Without an open device every Play refuses, so callers see the same answer as for a bad file.
  // Called once the audio device's opening has ended.
  void UseDevice(bool deviceOpen);
  ~MusicStream();
  MusicStream(const MusicStream&) = delete;
  MusicStream& operator=(const MusicStream&) = delete;

  // Replaces the current track. When the new one cannot be loaded this logs why, returns false and
  // leaves the current track as it was.
  bool Play(const std::filesystem::path& file, bool loop);
  bool Play(const AudioClipPtr& clip, bool loop);
  void Pause();
  void Resume();
  void Stop();
  // Playing and not paused.
  bool IsPlaying() const { return state_ == State::Playing; }
  bool IsPaused() const { return state_ == State::Paused; }

  // 0..1.
  void SetVolume(float volume);
  float volume() const { return volume_; }
  // The music setting. Off silences the stream but keeps its track, place and state, so the music
  // player and the menu need not know about the setting.
  void SetEnabled(bool enabled);
  bool enabled() const { return enabled_; }

  // Seconds into the playing or paused track, when its decoder can tell.
  std::optional<double> Position() const;
  // Length of the current track in seconds, when its decoder can tell.
  std::optional<double> Duration() const;

  // A track that was not looping ended by itself; never called for Stop or for a replaced track.
  std::function<void()> onFinished;

  // Called once per frame on the main thread by the audio service.
  void DeliverFinished();

 private:
  enum class State { Stopped, Playing, Paused };

  bool Start(MusicHandle track, std::vector<uint8_t> bytes, bool loop);
  void Halt();
  void ApplyVolume() const;

  bool deviceOpen_ = false;
  State state_ = State::Stopped;
  float volume_ = 1;
  bool enabled_ = true;
  // A built-in clip's WAV image, which the decoder reads while the track plays: declared before
  // the track so it is freed after it.
  std::vector<uint8_t> trackBytes_;
  MusicHandle track_;
};

}  // namespace engine
