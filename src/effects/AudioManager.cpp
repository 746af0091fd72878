// The match sound player.
#include "effects/AudioManager.h"

#include "engine/Engine.h"
#include "engine/GameObject.h"
#include "record/PrefKeys.h"

void AudioManager::Awake() {
  audiosource = gameObject().GetComponent<engine::AudioSource>();
  if (!audiosource) audiosource = &gameObject().AddComponent<engine::AudioSource>();
  audiosource->playOnAwake = false;
}

void AudioManager::Play(const engine::AudioClipPtr& clip) {
  // The setting is read at every call, so a change in the settings panel applies at once.
  if (!clip || !audiosource ||
      record::Get(engine::Engine::Get().prefs(), record::kPlayerSound) != 1)
    return;
  audiosource->PlayOneShot(clip);
}
