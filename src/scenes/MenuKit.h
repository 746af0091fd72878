// Builders the menu scene's panels share: pictures, panels on a card, small buttons and the
// close buttons of screens and pop-ups, and the flying coins of a payout.
#pragma once

#include <functional>
#include <string>
#include <string_view>

#include "engine/Button.h"
#include "engine/GameObject.h"
#include "engine/Image.h"
#include "engine/Label.h"

class CoinAnimation;
class Launcher;

namespace platform {
class FileBrowser;
}

namespace scenes::menukit {

// An inactive full-canvas panel with a card of `cardSize` in the middle and a title on it.
engine::GameObject& AddCardPanel(engine::GameObject& parent, std::string name,
                                 std::string_view title, engine::Vec2 cardSize);
engine::Button& AddSmallButton(engine::GameObject& parent, std::string name, std::string caption,
                               engine::Vec2 position, engine::Vec2 size,
                               std::function<void()> onClick);
// A screen that replaces the home panel: its close button goes back home.
void AddBackHomeButton(engine::GameObject& panel, Launcher& hub, engine::Vec2 position);
// A sliding pop-up over the home panel: it gets its slide and a close button that slides it away.
void MakePopUp(engine::GameObject& panel, Launcher& hub, engine::Vec2 closePosition);

// An inactive file picker panel titled `title`, with a line of help under its list.
platform::FileBrowser& AddFileBrowser(engine::GameObject& canvas, std::string name,
                                      std::string_view title, std::string hint);

// A pool of flying gold coins over `panel`, from one object to another.
CoinAnimation& AddCoinBurst(engine::GameObject& panel, std::string name, engine::GameObject& from,
                            engine::GameObject& to);

}  // namespace scenes::menukit
