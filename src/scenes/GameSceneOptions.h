// What boot hands to the scene builders: the surviving session object's start and how a match
// seats its players.
#pragma once

#include <string>

#include "economy/AdsManager.h"

namespace scenes {

struct GameSceneOptions {
  AdsManager::Options sessionObject;
  // The computer's move priority plays every seat (development and end-to-end runs).
  bool allSeatsComputer = false;
  // Where the tournament number is downloaded from; empty: the address in the player record.
  std::string tournamentNumberAddress;
};

}  // namespace scenes
