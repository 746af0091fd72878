/*
 * Enabling the panel drops it to its hidden position and slides it in; Close slides it out, then
 * deactivates it through a delayed call.
 */
#include "menu/ShowNHidePanel.h"

#include "engine/TweenManager.h"

void ShowNHidePanel::Awake() {
  if (!rect) rect = &gameObject();
  RegisterInvokable("offnow", &ShowNHidePanel::offnow);
}

void ShowNHidePanel::OnEnable() {
  rect->rect().anchoredPosition = kHiddenPosition;
  engine::Tweens()
      .AnchorPos(*rect, {0, 0}, kSlideSeconds)
      .SetEase(engine::Ease::OutBack)
      .SetSnapping();
}

void ShowNHidePanel::Close() {
  engine::Tweens()
      .AnchorPos(*rect, kHiddenPosition, kSlideSeconds)
      .SetEase(engine::Ease::InBack)
      .SetSnapping();
  // The delay equals the slide's length, so the panel stays active while it moves.
  Invoke("offnow", kSlideSeconds);
}

void ShowNHidePanel::offnow() { gameObject().SetActive(false); }
