// The throw history on the match screen: its button beside the pause button, its panel, and the
// die seed's fingerprint on the pause panel and the seed on the finish panels.
#pragma once

#include "engine/GameObject.h"

class GameGuiControllerOffline;
class OfflineGameController;

namespace scenes {

// Call after AddMatchPanels: the panel goes over the others, under the splash cover.
void AddThrowHistory(engine::GameObject& canvas, OfflineGameController& controller,
                     GameGuiControllerOffline& gui);

}  // namespace scenes
