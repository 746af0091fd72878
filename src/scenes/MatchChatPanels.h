// The online match's chat in the match scene: the two chat buttons, the quick-message panel with
// its text field, the emoji panel with the sticker buttons, both speech bubbles and the two
// stickers' flying pictures.
#pragma once

#include "engine/GameObject.h"

class OfflineGameController;

namespace scenes {

void AddChatPanels(engine::GameObject& canvas, OfflineGameController& controller);

}  // namespace scenes
