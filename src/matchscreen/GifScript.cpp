// The player's sticker.
#include "matchscreen/GifScript.h"

#include "engine/GameObject.h"

void GifScript::SendGif(int num) {
  // Busy begins at launch, before landing sets it again; a refused number leaves the flag alone.
  if (Fly(num)) IsPlayingGif = true;
}

void GifScript::disableImage() {
  gameObject().SetActive(false);
  IsPlayingGif = false;
}

void GifScript::EnableImage() { gameObject().SetActive(true); }
