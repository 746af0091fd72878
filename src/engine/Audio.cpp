// Opens SDL_mixer with its fallbacks and runs the effect channels.
#include "engine/Audio.h"

#include <SDL.h>
#include <SDL_mixer.h>
#include <spdlog/spdlog.h>

#include <algorithm>
#include <chrono>
#include <cmath>
#include <string_view>
#include <utility>
#include <vector>

#include "engine/WavEncoder.h"

namespace engine {

namespace {

// About 23 ms at 44.1 kHz: short enough that a tap's sound follows the tap.
constexpr int kBufferFrames = 1024;
// Nobody hears the dummy or the disk driver, and SDL's audio thread sleeps a buffer and then
// drains two more before a close returns: short buffers let it stop within a frame.
constexpr int kUnheardBufferFrames = 128;

int BufferFramesFor(std::string_view driver) {
  return driver == "dummy" || driver == "disk" ? kUnheardBufferFrames : kBufferFrames;
}

bool OpenMixer() {
  if (SDL_InitSubSystem(SDL_INIT_AUDIO) != 0) return false;
  const char* driver = SDL_GetCurrentAudioDriver();
  if (Mix_OpenAudio(Audio::kSampleRate, AUDIO_S16SYS, Audio::kOutputChannels,
                    BufferFramesFor(driver ? driver : "")) != 0) {
    SDL_QuitSubSystem(SDL_INIT_AUDIO);
    return false;
  }
  Mix_AllocateChannels(Audio::kMixChannels);
  return true;
}

}  // namespace

Audio::DeviceState Audio::OpenDevice() {
  DeviceState device;
  if (OpenMixer()) {
    device.open = true;
    device.driver = SDL_GetCurrentAudioDriver();
    int rate = 0, channels = 0;
    Uint16 format = 0;
    Mix_QuerySpec(&rate, &format, &channels);
    spdlog::info("audio: {} driver, {} Hz, {} channels", device.driver, rate, channels);
    return device;
  }
  const std::string failure = SDL_GetError();
  // An override beats SDL_AUDIODRIVER in the environment. It is lifted right after, so it never
  // decides a later open.
  SDL_SetHintWithPriority(SDL_HINT_AUDIODRIVER, "dummy", SDL_HINT_OVERRIDE);
  device.open = OpenMixer();
  SDL_ResetHint(SDL_HINT_AUDIODRIVER);
  if (device.open) {
    device.driver = "dummy";
    spdlog::info("audio: no sound device ({}); using the dummy driver", failure);
  } else {
    spdlog::warn("audio: no sound device ({}) and no dummy driver ({}); running silent", failure,
                 SDL_GetError());
  }
  return device;
}

Audio::Device::~Device() {
  if (!open) return;
  Mix_CloseAudio();
  SDL_QuitSubSystem(SDL_INIT_AUDIO);
}

Audio::Audio(Opening opening) {
  if (opening == Opening::InBackground) {
    opening_ = std::async(std::launch::async, [] {
      DeviceState device = OpenDevice();
      // SDL keeps per-thread data (its error text) that only its own threads give back.
      SDL_TLSCleanup();
      return device;
    });
    return;
  }
  device_.Adopt(OpenDevice());
  music_.UseDevice(device_.open);
}

Audio::~Audio() {
  // An opening still under way ends before the mixer it may have opened is closed.
  if (opening_.valid()) device_.Adopt(opening_.get());
}

void Audio::FinishOpening() {
  if (!opening_.valid()) return;
  opening_.wait();
  UseOpenedDevice();
}

void Audio::UseOpenedDevice() {
  device_.Adopt(opening_.get());
  music_.UseDevice(device_.open);
  for (WaitingPlay& play : std::exchange(waiting_, {})) {
    if (device_.open) Start(play.clip, play.loop, play.gain, play.ticket);
  }
}

Audio* Audio::Current() {
  return Engine::HasCurrent() ? Engine::Get().FindService<Audio>() : nullptr;
}

void Audio::SetSoundEnabled(bool enabled) {
  soundEnabled_ = enabled;
  if (enabled) return;
  waiting_.clear();
  if (!device_.open) return;
  Mix_HaltChannel(-1);
  for (Channel& channel : channels_) channel = {};
}

void Audio::SetSoundVolume(float volume) {
  soundVolume_ = std::clamp(volume, 0.0f, 1.0f);
  if (!device_.open) return;
  for (int i = 0; i < kMixChannels; ++i) {
    if (channels_[i].ticket != 0) Mix_Volume(i, ChannelVolume(channels_[i].gain));
  }
}

int Audio::ChannelVolume(float gain) const {
  return static_cast<int>(
      std::lround(std::clamp(gain, 0.0f, 1.0f) * soundVolume_ * MIX_MAX_VOLUME));
}

Mix_Chunk* Audio::ChunkFor(const AudioClipPtr& clip) {
  if (auto it = chunks_.find(clip.get()); it != chunks_.end()) {
    if (!it->second.clip.expired()) return it->second.chunk.get();
    chunks_.erase(it);
  }
  std::erase_if(chunks_, [](const auto& entry) { return entry.second.clip.expired(); });
  const std::vector<uint8_t> wav = EncodeWav(*clip);
  ChunkHandle chunk;
  if (wav.empty()) {
    spdlog::warn("sound {} holds no playable sound", clip->name);
  } else {
    // SDL_mixer converts the file to the device's rate, format and channels.
    chunk.reset(Mix_LoadWAV_RW(SDL_RWFromConstMem(wav.data(), static_cast<int>(wav.size())), 1));
    if (!chunk) spdlog::warn("sound {} could not be converted: {}", clip->name, Mix_GetError());
  }
  Mix_Chunk* result = chunk.get();
  chunks_.emplace(clip.get(), CachedChunk{clip, std::move(chunk)});
  return result;
}

Audio::Voice Audio::PlayClip(const AudioClipPtr& clip, bool loop, float gain) {
  if (!soundEnabled_ || !clip) return {};
  if (opening_.valid()) {
    if (waiting_.size() == kMixChannels) waiting_.erase(waiting_.begin());
    waiting_.push_back({++lastTicket_, clip, loop, gain});
    return {-1, lastTicket_};
  }
  if (!device_.open) return {};
  return Start(clip, loop, gain, ++lastTicket_);
}

Audio::Voice Audio::Start(const AudioClipPtr& clip, bool loop, float gain, uint64_t ticket) {
  Mix_Chunk* chunk = ChunkFor(clip);
  if (!chunk) return {};
  int channel = Mix_GroupAvailable(-1);
  if (channel < 0) channel = Mix_GroupOldest(-1);
  if (channel < 0 || channel >= kMixChannels) return {};
  // Volume before play: the audio thread may mix the first buffer at once.
  Mix_Volume(channel, ChannelVolume(gain));
  if (Mix_PlayChannel(channel, chunk, loop ? -1 : 0) < 0) {
    spdlog::warn("sound {} could not play: {}", clip->name, Mix_GetError());
    channels_[channel] = {};
    return {};
  }
  channels_[channel] = {ticket, gain, clip};
  return {channel, ticket};
}

int Audio::ChannelOf(Voice voice) const {
  if (voice.ticket == 0) return -1;
  if (voice.channel >= 0 && voice.channel < kMixChannels)
    return channels_[voice.channel].ticket == voice.ticket ? voice.channel : -1;
  for (int i = 0; i < kMixChannels; ++i) {
    if (channels_[i].ticket == voice.ticket) return i;
  }
  return -1;
}

int Audio::WaitingIndex(Voice voice) const {
  if (voice.ticket == 0) return -1;
  for (size_t i = 0; i < waiting_.size(); ++i) {
    if (waiting_[i].ticket == voice.ticket) return static_cast<int>(i);
  }
  return -1;
}

bool Audio::IsPlaying(Voice voice) const {
  if (WaitingIndex(voice) >= 0) return true;
  const int channel = ChannelOf(voice);
  return channel >= 0 && Mix_Playing(channel) != 0;
}

void Audio::Stop(Voice voice) {
  if (const int waiting = WaitingIndex(voice); waiting >= 0) {
    waiting_.erase(waiting_.begin() + waiting);
    return;
  }
  const int channel = ChannelOf(voice);
  if (channel < 0) return;
  Mix_HaltChannel(channel);
  channels_[channel] = {};
}

void Audio::SetGain(Voice voice, float gain) {
  if (const int waiting = WaitingIndex(voice); waiting >= 0) {
    waiting_[waiting].gain = gain;
    return;
  }
  const int channel = ChannelOf(voice);
  if (channel < 0) return;
  channels_[channel].gain = gain;
  Mix_Volume(channel, ChannelVolume(gain));
}

void Audio::BeforeUpdate() {
  if (opening_.valid() && opening_.wait_for(std::chrono::seconds(0)) == std::future_status::ready)
    UseOpenedDevice();
  music_.DeliverFinished();
  if (!device_.open) return;
  // Let go of clips whose sound has ended, so the cache can drop clips nobody holds.
  for (int i = 0; i < kMixChannels; ++i) {
    if (channels_[i].clip && !Mix_Playing(i)) channels_[i].clip.reset();
  }
}

}  // namespace engine
