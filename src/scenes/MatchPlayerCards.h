// The player card of the match scene: the card panel with picture, badge, name, figures, the
// friend-request button and a close button, and the seats' picture buttons that open it.
#pragma once

#include "engine/GameObject.h"

class OfflineGameController;

namespace scenes {

void AddPlayerCards(engine::GameObject& canvas, OfflineGameController& controller);

}  // namespace scenes
