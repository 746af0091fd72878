// The player's sticker: shown when a sticker button's send is accepted, hidden after it played.
// It is busy from the accepted send to the end of its animation, so a second press during the
// flight waits instead of paying again.
#pragma once

#include "matchscreen/StickerFlight.h"

class GifScript : public StickerFlight {
 public:
  void SendGif(int num);
  void disableImage() override;
  void EnableImage();
};
