// A clip as the bytes of a WAV file, so SDL_mixer loads and converts it like any sound file.
#pragma once

#include <cstdint>
#include <vector>

#include "engine/AudioClip.h"

namespace engine {

// Empty when the clip cannot make a sound: no whole frame, or a rate or channel count out of range.
// A trailing partial frame is dropped.
std::vector<uint8_t> EncodeWav(const AudioClip& clip);

}  // namespace engine
