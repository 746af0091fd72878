// Frees SDL_mixer objects for the owning holders.
#include "engine/MixerHandles.h"

#include <SDL_mixer.h>

namespace engine {

// Freeing a chunk or a music also halts any channel or stream still playing it.
void MixerDeleter::operator()(Mix_Chunk* chunk) const { Mix_FreeChunk(chunk); }
void MixerDeleter::operator()(Mix_Music* music) const { Mix_FreeMusic(music); }

}  // namespace engine
