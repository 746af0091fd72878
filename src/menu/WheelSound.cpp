/*
 * Plays a clip once on the given source, provided both exist and the stored sound setting is 1.
 */
#include "menu/WheelSound.h"

#include "engine/Engine.h"
#include "record/PrefKeys.h"

namespace menu {

void PlayWheelSound(engine::AudioSource* source, const engine::AudioClipPtr& clip) {
  if (!source || !clip || record::Get(engine::Prefs(), record::kPlayerSound) != 1) return;
  source->PlayOneShot(clip);
}

}  // namespace menu
