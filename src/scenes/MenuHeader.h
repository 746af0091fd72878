// The menu header (name, rank, coins, gems, rank bar, reward chest), the ticker under it, the
// rank-up confetti, the links pop-up and the safe-area fitting of the home panel.
#pragma once

#include "engine/GameObject.h"
#include "engine/Geometry.h"

class Launcher;
class MainMenuBanner;

namespace scenes {

MainMenuBanner& AddMenuHeader(engine::GameObject& canvas, engine::GameObject& home, Launcher& hub);
// The links pop-up, opened from the home button at `buttonAt`.
void AddLinksPanel(engine::GameObject& canvas, engine::GameObject& home, Launcher& hub,
                   engine::Vec2 buttonAt);

}  // namespace scenes
