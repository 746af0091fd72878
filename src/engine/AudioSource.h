// A sound attached to an object: its clip, volume, loop and mute, played through the engine's
// audio service. Disabling the component, deactivating or destroying its object stops it. Sounds
// run on real time: the time scale neither pauses nor pitches them.
#pragma once

#include <vector>

#include "engine/Audio.h"
#include "engine/AudioClip.h"
#include "engine/Component.h"

namespace engine {

class AudioSource : public Component {
 public:
  AudioClipPtr clip;
  // 0..1. Volume and mute changes reach sounds already playing on the next frame.
  float volume = 1;
  // Read when Play starts the clip.
  bool loop = false;
  // A muted source still plays, silently, so unmuting a loop brings it back where it is.
  bool mute = false;
  // Plays `clip` each time the component becomes active and enabled.
  bool playOnAwake = true;

  // Plays `clip` from its start, replacing the source's previous Play. Refused (with a log line)
  // while the component is not active and enabled.
  void Play();
  // Stops Play and every one-shot.
  void Stop();
  // Plays a clip once over whatever the source plays, at `volume` × `volumeScale`; ignores `loop`.
  void PlayOneShot(const AudioClipPtr& oneShot, float volumeScale = 1);
  // Play or any one-shot is still sounding.
  bool isPlaying() const;

 protected:
  void OnEnable() override;
  void Update() override;
  void OnDisable() override;

 private:
  struct Playing {
    Audio::Voice voice;
    float scale;
  };

  bool MayPlay(const char* what) const;
  float Gain(float scale) const;

  Audio::Voice main_;
  std::vector<Playing> oneShots_;
  float appliedVolume_ = 1;
  bool appliedMute_ = false;
};

}  // namespace engine
