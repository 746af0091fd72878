// The match screen's part in replays: every live match is kept when it ends, and a replay gets
// its controls along the bottom edge.
#pragma once

#include "engine/GameObject.h"
#include "engine/Scene.h"

class OfflineGameController;

namespace scenes {

void AddReplayParts(engine::Scene& scene, engine::GameObject& canvas,
                    OfflineGameController& controller);

}  // namespace scenes
