// The chat bubble's show and timed hide.
#include "matchscreen/ChatAnimation.h"

#include "engine/GameObject.h"

// Plays the show state on each enable and restarts the countdown that deactivates the object; the
// hide is registered by name in Awake, before Invoke needs it.
void ChatAnimation::Awake() {
  RegisterInvokable("disable", &ChatAnimation::disable);
  if (!animator) animator = gameObject().GetComponent<engine::Animator>();
}

void ChatAnimation::OnEnable() {
  if (animator && animator->HasState("ShowScreen")) animator->Play("ShowScreen");
  CancelInvoke("disable");
  Invoke("disable", kShowSeconds);
}

void ChatAnimation::disable() { gameObject().SetActive(false); }
