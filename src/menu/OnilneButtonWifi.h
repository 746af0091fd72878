// The connectivity icon on the online button: a signal that keeps filling up while the device is
// connected, a crossed-out one when it is not.
#pragma once

#include <array>
#include <string>

#include "engine/Component.h"
#include "engine/Image.h"

class OnilneButtonWifi : public engine::Component {
 public:
  std::string wifion1 = "menu/wifion1";
  std::string wifion2 = "menu/wifion2";
  std::string wifion3 = "menu/wifion3";
  std::string wifion4 = "menu/wifion4";
  std::string wifioff = "menu/wifioff";
  engine::Image* wifiimage = nullptr;

  // Looks at the connection again and shows the matching icon.
  void checkNetwork();

 protected:
  void OnEnable() override { checkNetwork(); }

 private:
  engine::Routine Signal();
};
