/*
 * Starts, resumes and pauses one looping tune on a stream shared with the player's songs. Two
 * flags carry the hand-over: after GiveWay, Play does nothing, while Pause and OnDestroy leave the
 * stream to the songs. TakeBack lifts the hold and goes through Play, which checks the setting
 * again.
 */
#include "effects/MenuMusic.h"

#include "engine/Audio.h"
#include "engine/Engine.h"
#include "record/PrefKeys.h"

namespace {

engine::MusicStream* Stream() {
  engine::Audio* audio = engine::Audio::Current();
  return audio ? &audio->music() : nullptr;
}

}  // namespace

void MenuMusic::Play() {
  engine::MusicStream* stream = Stream();
  if (!stream || songsHold_ || record::Get(engine::Prefs(), record::kPlayerMusic) != 1) return;
  if (tuneOnStream_ && stream->IsPaused()) {
    stream->Resume();
    return;
  }
  if (tuneOnStream_ && stream->IsPlaying()) return;
  stream->SetVolume(kVolume);
  // A start that fails leaves the flag false, so the next Play tries afresh.
  tuneOnStream_ = stream->Play(tune, true);
}

void MenuMusic::Pause() {
  engine::MusicStream* stream = Stream();
  if (stream && tuneOnStream_) stream->Pause();
}

void MenuMusic::GiveWay() {
  songsHold_ = true;
  tuneOnStream_ = false;
}

void MenuMusic::TakeBack() {
  songsHold_ = false;
  Play();
}

void MenuMusic::OnDestroy() {
  engine::MusicStream* stream = Stream();
  if (stream && tuneOnStream_) stream->Stop();
}
