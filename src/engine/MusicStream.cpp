// Music over SDL_mixer's single music channel.
#include "engine/MusicStream.h"

#include <SDL_mixer.h>
#include <spdlog/spdlog.h>

#include <algorithm>
#include <atomic>
#include <cmath>
#include <string>

#include "engine/WavEncoder.h"

namespace engine {

namespace {

// SDL_mixer's hook takes no context, so the post lives here; there is one stream at a time.
std::atomic<bool> finishedPosted{false};

// Runs on the audio thread with the mixer locked: touch nothing but the flag.
void OnMixerMusicFinished() { finishedPosted.store(true); }

}  // namespace

void MusicStream::UseDevice(bool deviceOpen) {
  deviceOpen_ = deviceOpen;
  if (!deviceOpen_) return;
  finishedPosted.store(false);
  Mix_HookMusicFinished(OnMixerMusicFinished);
  ApplyVolume();
}

MusicStream::~MusicStream() {
  if (!deviceOpen_) return;
  Mix_HookMusicFinished(nullptr);
  Mix_HaltMusic();
}

bool MusicStream::Play(const std::filesystem::path& file, bool loop) {
  if (!deviceOpen_) {
    spdlog::warn("music {} not played: no audio device", file.string());
    return false;
  }
  // Decoded by what the bytes are, not by the name: a file's extension can lie.
  MusicHandle track(Mix_LoadMUS_RW(SDL_RWFromFile(file.c_str(), "rb"), 1));
  if (!track) {
    spdlog::warn("music {} could not be loaded: {}", file.string(), Mix_GetError());
    return false;
  }
  return Start(std::move(track), {}, loop);
}

bool MusicStream::Play(const AudioClipPtr& clip, bool loop) {
  const std::string name = clip ? clip->name : "(none)";
  if (!deviceOpen_) {
    spdlog::warn("music clip {} not played: no audio device", name);
    return false;
  }
  std::vector<uint8_t> bytes = clip ? EncodeWav(*clip) : std::vector<uint8_t>{};
  if (bytes.empty()) {
    spdlog::warn("music clip {} holds no playable sound", name);
    return false;
  }
  MusicHandle track(Mix_LoadMUSType_RW(
      SDL_RWFromConstMem(bytes.data(), static_cast<int>(bytes.size())), MUS_WAV, 1));
  if (!track) {
    spdlog::warn("music clip {} could not be loaded: {}", name, Mix_GetError());
    return false;
  }
  return Start(std::move(track), std::move(bytes), loop);
}

bool MusicStream::Start(MusicHandle track, std::vector<uint8_t> bytes, bool loop) {
  Halt();
  // The old track goes before its bytes; moving a vector keeps the buffer the new track reads.
  track_ = std::move(track);
  trackBytes_ = std::move(bytes);
  if (Mix_PlayMusic(track_.get(), loop ? -1 : 0) != 0) {
    spdlog::warn("music could not start: {}", Mix_GetError());
    state_ = State::Stopped;
    return false;
  }
  state_ = State::Playing;
  return true;
}

void MusicStream::Halt() {
  if (!track_) return;
  Mix_HaltMusic();
  // Halting calls the hook too, and a track that ended just before it was replaced or stopped
  // is no news to the caller either.
  finishedPosted.store(false);
}

void MusicStream::Pause() {
  if (state_ != State::Playing) return;
  Mix_PauseMusic();
  state_ = State::Paused;
}

void MusicStream::Resume() {
  if (state_ != State::Paused) return;
  Mix_ResumeMusic();
  state_ = State::Playing;
}

void MusicStream::Stop() {
  Halt();
  state_ = State::Stopped;
}

void MusicStream::SetVolume(float volume) {
  volume_ = std::clamp(volume, 0.0f, 1.0f);
  ApplyVolume();
}

void MusicStream::SetEnabled(bool enabled) {
  enabled_ = enabled;
  ApplyVolume();
}

void MusicStream::ApplyVolume() const {
  if (!deviceOpen_) return;
  Mix_VolumeMusic(enabled_ ? static_cast<int>(std::lround(volume_ * MIX_MAX_VOLUME)) : 0);
}

std::optional<double> MusicStream::Position() const {
  if (!track_ || state_ == State::Stopped) return std::nullopt;
  const double position = Mix_GetMusicPosition(track_.get());
  return position < 0 ? std::nullopt : std::optional(position);
}

std::optional<double> MusicStream::Duration() const {
  if (!track_) return std::nullopt;
  const double duration = Mix_MusicDuration(track_.get());
  return duration < 0 ? std::nullopt : std::optional(duration);
}

void MusicStream::DeliverFinished() {
  if (!finishedPosted.exchange(false) || state_ == State::Stopped) return;
  state_ = State::Stopped;
  if (onFinished) onFinished();
}

}  // namespace engine
