// The sticker's flight and landing.
#include "matchscreen/StickerFlight.h"

#include "engine/GameObject.h"
#include "engine/Image.h"
#include "engine/TweenManager.h"

void StickerFlight::Awake() {
  // The name must match the one Land uses to cancel and schedule the hiding.
  RegisterInvokable("disableImage", [this] { disableImage(); });
  if (!animator) animator = gameObject().GetComponent<engine::Animator>();
}

bool StickerFlight::Fly(int num) {
  // The animator rests during the flight, which shows the sticker's still first picture; Land
  // turns it on again.
  if (animator) animator->SetEnabled(false);
  if (!ValidSticker(num)) return false;
  engine::GameObject& picture = gameObject();
  if (auto* image = picture.GetComponent<engine::Image>()) image->SetSprite(FirstImages[num]);
  engine::Tweens().KillAll(picture);
  picture.rect().localScale = {1, 1};
  picture.rect().localRotation = 0;
  picture.rect().anchoredPosition = StartingPosition;
  engine::Tweens()
      .AnchorPos(picture, FinalPosition, kFlightSeconds)
      .SetEase(easeType)
      .OnComplete([this, num] { Land(num); });
  return true;
}

void StickerFlight::Land(int num) {
  if (animator) {
    animator->SetEnabled(true);
    animator->Play(kAnimations[num]);
  }
  IsPlayingGif = true;
  // A hide still pending from an earlier landing would cut this sticker short: landing 2 s after
  // the last one, it would vanish after 1 s.
  CancelInvoke("disableImage");
  Invoke("disableImage", kShowSeconds);
}
