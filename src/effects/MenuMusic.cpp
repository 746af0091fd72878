#include "effects/MenuMusic.h"

#include "engine/Audio.h"
#include "engine/Resources.h"

namespace effects {

namespace {
constexpr const char* kMenuMusic = "sounds/menu-music";
}  // namespace

void PlayMenuMusic() {
  engine::Audio* audio = engine::Audio::Current();
  if (!audio) return;
  engine::MusicStream& music = audio->music();
  if (music.IsPaused()) {
    music.Resume();
  } else if (!music.IsPlaying()) {
    music.Play(engine::Resources::LoadClip(kMenuMusic), true);
  }
}

void PauseMenuMusic() {
  if (engine::Audio* audio = engine::Audio::Current()) audio->music().Pause();
}

bool MenuMusicPlaying() {
  engine::Audio* audio = engine::Audio::Current();
  return audio && audio->music().IsPlaying();
}

}  // namespace effects
