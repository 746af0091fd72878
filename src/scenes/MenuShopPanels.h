// The menu's shop: a screen of tabs, one scrolling grid of tiles per video category, a preview
// panel per category, the avatar list and the sticker unlock tiles; and the player's badge in the
// menu header and the opponent search.
#pragma once

#include "effects/AudioManager.h"
#include "engine/GameObject.h"

class Launcher;

namespace scenes {

// Builds the shop screen (inactive) into the canvas and sets it as the hub's shop panel. Call it
// after the home and the opponent search are built, so their badge places can be added.
engine::GameObject& AddShopPanels(engine::GameObject& canvas, Launcher& hub, AudioManager& sounds);

}  // namespace scenes
