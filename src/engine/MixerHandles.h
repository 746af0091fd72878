// Owning holders for SDL_mixer objects, so no chunk or music is freed by hand.
#pragma once

#include <memory>

struct Mix_Chunk;
typedef struct _Mix_Music Mix_Music;

namespace engine {

struct MixerDeleter {
  void operator()(Mix_Chunk* chunk) const;
  void operator()(Mix_Music* music) const;
};

using ChunkHandle = std::unique_ptr<Mix_Chunk, MixerDeleter>;
using MusicHandle = std::unique_ptr<Mix_Music, MixerDeleter>;

}  // namespace engine
