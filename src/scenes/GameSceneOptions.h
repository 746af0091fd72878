// What boot hands to the scene builders: the surviving session object's start and how a match
// seats its players.
#pragma once

#include "economy/AdsManager.h"

namespace scenes {

struct GameSceneOptions {
  AdsManager::Options sessionObject;
  // The computer's move priority plays every seat (development and end-to-end runs).
  bool allSeatsComputer = false;
};

}  // namespace scenes
