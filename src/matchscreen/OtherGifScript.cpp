// The opponent's timed stickers.
#include "matchscreen/OtherGifScript.h"

#include <spdlog/spdlog.h>

#include "engine/Engine.h"
#include "engine/GameObject.h"
#include "record/MatchSession.h"

namespace {
int Draw(int min, int max) { return engine::Engine::Get().random.Range(min, max); }
}  // namespace

void OtherGifScript::Start() {
  if (!image) image = gameObject().GetComponent<engine::Image>();
  if (record::Session().isOnlinneMode) StartCoroutine(gifSener());
}

engine::Routine OtherGifScript::gifSener() {
  for (;;) {
    // The wait is drawn afresh on each pass, and a draw that sends nothing simply leads to the
    // next wait.
    co_await engine::WaitForSeconds{static_cast<double>(Draw(30, 49))};
    if (Draw(0, 2) == 1) OtherGifTimer();
  }
}

void OtherGifScript::OtherGifTimer() {
  randGifNum = Draw(0, static_cast<int>(kSent.size()) - 1);
  spdlog::info("Rand gif number is : {}", randGifNum);
  // The draw is a position in kSent, not a sticker number: draw 2 sends sticker 8.
  SendGif(kSent[randGifNum]);
}

void OtherGifScript::SendGif(int num) {
  if (!image) image = gameObject().GetComponent<engine::Image>();
  // A number that Fly will refuse must not make the picture visible, since no landing would follow
  // to hide it.
  if (ValidSticker(num)) SetAlpha(1);
  Fly(num);
}

// Hiding by transparency keeps the object active, unlike the player's sticker, which is
// deactivated.
void OtherGifScript::SetAlpha(float alpha) {
  if (image) image->color.a = static_cast<uint8_t>(alpha * 255);
}

void OtherGifScript::enableimage() { SetAlpha(1); }

void OtherGifScript::disableImage() {
  SetAlpha(0);
  IsPlayingGif = false;
}
