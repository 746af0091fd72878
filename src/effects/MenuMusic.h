// The menu's tune on the engine's one music stream, and its hand-over with the music player: the
// music switch and the menu start and pause the tune here; while the player's songs hold the
// stream the tune keeps quiet, and it comes back when they give the stream up.
#pragma once

#include "engine/AudioClip.h"
#include "engine/Component.h"

class MenuMusic : public engine::Component {
 public:
  static constexpr float kVolume = 0.6f;

  engine::AudioClipPtr tune;

  // Plays the tune, or resumes it where it paused, while the music setting ("PlayerMusic") is on
  // and no songs hold the stream.
  void Play();
  void Pause();
  // A song has replaced the tune on the stream.
  void GiveWay();
  // The songs are gone: the tune plays again if the setting allows.
  void TakeBack();
  bool songsHold() const { return songsHold_; }
  // The stream carries the tune now, playing or paused.
  bool holdsTune() const { return tuneOnStream_; }

 protected:
  void Start() override { Play(); }
  void OnDestroy() override;

 private:
  bool songsHold_ = false;
  bool tuneOnStream_ = false;
};
