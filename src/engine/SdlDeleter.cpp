// Frees SDL objects for the owning holders.
#include "engine/SdlDeleter.h"

#include <SDL.h>
#include <SDL_ttf.h>

namespace engine {

void SdlDeleter::operator()(SDL_Texture* texture) const { SDL_DestroyTexture(texture); }
void SdlDeleter::operator()(SDL_Surface* surface) const { SDL_FreeSurface(surface); }
void SdlDeleter::operator()(TTF_Font* font) const { TTF_CloseFont(font); }

}  // namespace engine
