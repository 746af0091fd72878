// Opens SDL_mixer with its fallbacks and runs the effect channels.
#include "engine/Audio.h"

#include <SDL.h>
#include <SDL_mixer.h>
#include <spdlog/spdlog.h>

#include <algorithm>
#include <cmath>
#include <vector>

#include "engine/WavEncoder.h"

namespace engine {

namespace {

// About 23 ms at 44.1 kHz: short enough that a tap's sound follows the tap.
constexpr int kBufferFrames = 1024;

bool OpenMixer() {
  if (SDL_InitSubSystem(SDL_INIT_AUDIO) != 0) return false;
  if (Mix_OpenAudio(Audio::kSampleRate, AUDIO_S16SYS, Audio::kOutputChannels, kBufferFrames) != 0) {
    SDL_QuitSubSystem(SDL_INIT_AUDIO);
    return false;
  }
  Mix_AllocateChannels(Audio::kMixChannels);
  return true;
}

}  // namespace

Audio::Device::Device() {
  if (OpenMixer()) {
    open = true;
    driver = SDL_GetCurrentAudioDriver();
    int rate = 0, channels = 0;
    Uint16 format = 0;
    Mix_QuerySpec(&rate, &format, &channels);
    spdlog::info("audio: {} driver, {} Hz, {} channels", driver, rate, channels);
    return;
  }
  const std::string failure = SDL_GetError();
  // An override beats SDL_AUDIODRIVER in the environment. It is lifted right after, so it never
  // decides a later open.
  SDL_SetHintWithPriority(SDL_HINT_AUDIODRIVER, "dummy", SDL_HINT_OVERRIDE);
  open = OpenMixer();
  SDL_ResetHint(SDL_HINT_AUDIODRIVER);
  if (open) {
    driver = "dummy";
    spdlog::info("audio: no sound device ({}); using the dummy driver", failure);
  } else {
    spdlog::warn("audio: no sound device ({}) and no dummy driver ({}); running silent", failure,
                 SDL_GetError());
  }
}

Audio::Device::~Device() {
  if (!open) return;
  Mix_CloseAudio();
  SDL_QuitSubSystem(SDL_INIT_AUDIO);
}

Audio::Audio() : music_(device_.open) {}

Audio* Audio::Current() {
  return Engine::HasCurrent() ? Engine::Get().FindService<Audio>() : nullptr;
}

void Audio::SetSoundEnabled(bool enabled) {
  soundEnabled_ = enabled;
  if (enabled || !device_.open) return;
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
  if (!device_.open || !soundEnabled_ || !clip) return {};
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
  channels_[channel] = {++lastTicket_, gain, clip};
  return {channel, lastTicket_};
}

bool Audio::Owns(Voice voice) const {
  return voice.channel >= 0 && voice.channel < kMixChannels && voice.ticket != 0 &&
         channels_[voice.channel].ticket == voice.ticket;
}

bool Audio::IsPlaying(Voice voice) const { return Owns(voice) && Mix_Playing(voice.channel) != 0; }

void Audio::Stop(Voice voice) {
  if (!Owns(voice)) return;
  Mix_HaltChannel(voice.channel);
  channels_[voice.channel] = {};
}

void Audio::SetGain(Voice voice, float gain) {
  if (!Owns(voice)) return;
  channels_[voice.channel].gain = gain;
  Mix_Volume(voice.channel, ChannelVolume(gain));
}

void Audio::BeforeUpdate() {
  music_.DeliverFinished();
  if (!device_.open) return;
  // Let go of clips whose sound has ended, so the cache can drop clips nobody holds.
  for (int i = 0; i < kMixChannels; ++i) {
    if (channels_[i].clip && !Mix_Playing(i)) channels_[i].clip.reset();
  }
}

}  // namespace engine
