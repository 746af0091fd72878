// Audio sources on the audio service's channels.
#include "engine/AudioSource.h"

#include <spdlog/spdlog.h>

#include <algorithm>

#include "engine/GameObject.h"

namespace engine {

bool AudioSource::MayPlay(const char* what) const {
  if (isActiveAndEnabled()) return true;
  spdlog::warn("{} refused: the audio source on {} is not active", what, gameObject().Path());
  return false;
}

// Only the source's own volume is clamped here; `scale` may push the product past 1, and
// Audio::ChannelVolume clamps it again. Volume 0.5 with scale 3 gives 1.5, which plays as full
// gain.
float AudioSource::Gain(float scale) const {
  return mute ? 0 : std::clamp(volume, 0.0f, 1.0f) * scale;
}

void AudioSource::Play() {
  if (!MayPlay("Play")) return;
  Audio* audio = Audio::Current();
  if (!audio) return;
  // Harmless when nothing plays: a default voice has ticket 0, and a voice whose channel was
  // reused no longer matches that channel's ticket.
  audio->Stop(main_);
  main_ = audio->PlayClip(clip, loop, Gain(1));
  appliedVolume_ = volume;
  appliedMute_ = mute;
}

void AudioSource::PlayOneShot(const AudioClipPtr& oneShot, float volumeScale) {
  if (!MayPlay("PlayOneShot")) return;
  Audio* audio = Audio::Current();
  if (!audio) return;
  const Audio::Voice voice = audio->PlayClip(oneShot, false, Gain(volumeScale));
  // Tests the ticket, not the channel: a play waiting for the device has channel -1 but a real
  // ticket, and must be tracked so Stop and Update reach it.
  if (voice.ticket != 0) oneShots_.push_back({voice, volumeScale});
}

void AudioSource::Stop() {
  Audio* audio = Audio::Current();
  if (!audio) return;
  audio->Stop(main_);
  for (const Playing& shot : oneShots_) audio->Stop(shot.voice);
  main_ = {};
  oneShots_.clear();
}

bool AudioSource::isPlaying() const {
  const Audio* audio = Audio::Current();
  if (!audio) return false;
  return audio->IsPlaying(main_) ||
         std::any_of(oneShots_.begin(), oneShots_.end(),
                     [audio](const Playing& s) { return audio->IsPlaying(s.voice); });
}

void AudioSource::OnEnable() {
  // Component sets its active flag before calling this hook, so MayPlay lets the play through.
  if (playOnAwake && clip) Play();
}

void AudioSource::OnDisable() { Stop(); }

void AudioSource::Update() {
  Audio* audio = Audio::Current();
  if (!audio) return;
  std::erase_if(oneShots_, [audio](const Playing& s) { return !audio->IsPlaying(s.voice); });
  // Exact float comparison is enough, since appliedVolume_ is a plain copy of `volume`.
  if (volume == appliedVolume_ && mute == appliedMute_) return;
  appliedVolume_ = volume;
  appliedMute_ = mute;
  audio->SetGain(main_, Gain(1));
  for (const Playing& shot : oneShots_) audio->SetGain(shot.voice, Gain(shot.scale));
}

}  // namespace engine
