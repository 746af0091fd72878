// The "GameOffline" scene: the board with its squares and sixteen pawns, the four seats with
// their panels, dice, timer rings and overlays, the auto-play panel and the match controller.
#pragma once

#include "engine/Scene.h"

namespace scenes {

struct MatchSceneOptions {
  // The computer's move priority plays every seat (development and end-to-end runs).
  bool allSeatsComputer = false;
};

void SetMatchSceneOptions(MatchSceneOptions options);
void BuildGameOffline(engine::Scene& scene);

}  // namespace scenes
