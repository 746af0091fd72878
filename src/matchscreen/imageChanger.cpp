// The blinking object. Its routine stops with the object's deactivation, as every routine does.
#include "matchscreen/imageChanger.h"

void imageChanger::OnEnable() {
  if (obj) StartCoroutine(Blink());
}

engine::Routine imageChanger::Blink() {
  while (true) {
    co_await engine::WaitForSeconds{1};
    obj->SetActive(true);
    co_await engine::WaitForSeconds{1};
    obj->SetActive(false);
  }
}
