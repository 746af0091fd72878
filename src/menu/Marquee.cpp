/*
 * Fills the label when enabled, then moves the scroll position by `speed` in each Update; at 0.001
 * the run takes about 1000 frames, so its duration follows the frame rate. At the end a delayed
 * ResetScroll, registered by name in Awake, returns it to 0.
 */
#include "menu/Marquee.h"

void Marquee::Awake() { RegisterInvokable("ResetScroll", &Marquee::ResetScroll); }

std::string Marquee::TickerText() {
  std::string text;
  for (int i = 0; i < kRepeats; ++i) text += kNews;
  return text;
}

void Marquee::OnEnable() {
  if (MarqueText) MarqueText->text = TickerText();
}

void Marquee::Update() {
  if (!myScrollRect) return;
  const engine::Vec2 position = myScrollRect->normalizedPosition();
  if (position.x < 1) {
    myScrollRect->SetNormalizedPosition({position.x + speed, position.y});
    return;
  }
  // The area holds its position at 1, so the end is reached at 1, never beyond it.
  if (!IsInvoking("ResetScroll")) Invoke("ResetScroll", refreshdelay);
}

void Marquee::ResetScroll() {
  CancelInvoke("ResetScroll");
  if (myScrollRect) myScrollRect->SetNormalizedPosition({0, myScrollRect->normalizedPosition().y});
}
