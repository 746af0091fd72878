// The wheels' own sounds (tick, spin, win) from their own audio source, heard only while the
// player's sound setting is on, as every game sound is.
#pragma once

#include "engine/AudioClip.h"
#include "engine/AudioSource.h"

namespace menu {

void PlayWheelSound(engine::AudioSource* source, const engine::AudioClipPtr& clip);

}  // namespace menu
