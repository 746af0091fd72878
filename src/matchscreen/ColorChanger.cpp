// The blinking colour.
#include "matchscreen/ColorChanger.h"

#include "engine/GameObject.h"

// Switches the object's image to color1 and color2 in turn, one second apart; without an image the
// blinking never starts.
void ColorChanger::Start() {
  bulbimage = gameObject().GetComponent<engine::Image>();
  if (bulbimage) StartCoroutine(Blink());
}

engine::Routine ColorChanger::Blink() {
  while (true) {
    co_await engine::WaitForSeconds{1};
    bulbimage->color = color1;
    co_await engine::WaitForSeconds{1};
    bulbimage->color = color2;
  }
}
