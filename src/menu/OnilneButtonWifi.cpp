// The connectivity icon. Its loop is a routine, so it stops whenever the button is hidden.
#include "menu/OnilneButtonWifi.h"

#include "menu/Connectivity.h"

namespace {

constexpr double kFrameSeconds = 0.5;

}  // namespace

void OnilneButtonWifi::checkNetwork() {
  if (!wifiimage) return;
  StopAllCoroutines();
  if (menu::IsConnected()) {
    StartCoroutine(Signal());
  } else {
    wifiimage->SetSprite(wifioff);
  }
}

engine::Routine OnilneButtonWifi::Signal() {
  const std::array<const std::string*, 4> frames = {&wifion1, &wifion2, &wifion3, &wifion4};
  while (true) {
    for (const std::string* frame : frames) {
      wifiimage->SetSprite(*frame);
      co_await engine::WaitForSeconds{kFrameSeconds};
    }
  }
}
