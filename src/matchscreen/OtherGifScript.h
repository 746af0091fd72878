// The simulated opponent's stickers: every 30 to 49 seconds of an online match, one time in
// three, one of five stickers flies in. The opponent pays nothing and does not wait for its last
// sticker to end.
#pragma once

#include <array>

#include "engine/Image.h"
#include "matchscreen/StickerFlight.h"

class OtherGifScript : public StickerFlight {
 public:
  // The stickers the opponent sends, by draw 0..4: Ball, Egg, Laughing, Smiling, Tomato.
  static constexpr std::array<int, 5> kSent = {0, 2, 8, 11, 13};

  engine::Image* image = nullptr;  // the picture's own when left unset
  int randGifNum = 0;

  void SendGif(int num);
  void OtherGifTimer();
  engine::Routine gifSener();
  void enableimage();
  void disableImage() override;

 protected:
  void Start() override;

 private:
  void SetAlpha(float alpha);
};
