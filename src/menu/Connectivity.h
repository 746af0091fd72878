// The menu's connectivity test: anything but "not reachable" counts as connected; nothing is sent.
#pragma once

#include "engine/Application.h"

namespace menu {

inline bool IsConnected() {
  return engine::App().internetReachability() != engine::NetworkReachability::NotReachable;
}

}  // namespace menu
