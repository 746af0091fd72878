// The replays list: a card with the scrolling rows, a line for messages and its close button.
#include "scenes/MenuReplaysPanel.h"

#include "engine/Image.h"
#include "engine/ScrollArea.h"
#include "menu/Launcher.h"
#include "record/SceneNames.h"
#include "replays/ReplaysScreen.h"
#include "scenes/MenuData.h"
#include "scenes/MenuKit.h"
#include "scenes/OpponentNames.h"
#include "scenes/SceneKit.h"

namespace scenes {

namespace {

using namespace menukit;

constexpr engine::Vec2 kCard{980, 1700};
constexpr engine::Vec2 kCloseAt{0, -760};
// Centred at -20 and 1320 high, the list runs from 640 down to -680. The card's own edges lie at
// 850 and -850.
constexpr engine::Vec2 kListAt{0, -20};
constexpr engine::Vec2 kListSize{900, 1320};
constexpr engine::Color kListBack{0, 0, 0, 24};

// The viewport gets its place and backing here, but the content is left without a size.
engine::ScrollArea& AddList(engine::GameObject& panel) {
  engine::GameObject& viewport = panel.AddChild("List");
  viewport.rect().Place({0.5f, 0.5f}, kListAt, kListSize);
  viewport.AddComponent<engine::Image>().color = kListBack;
  engine::GameObject& content = viewport.AddChild("Content");
  auto& scroll = viewport.AddComponent<engine::ScrollArea>();
  scroll.content = &content;
  return scroll;
}

}  // namespace

void AddReplaysPanel(engine::GameObject& canvas, engine::GameObject& home, Launcher& hub,
                     engine::Vec2 buttonAt) {
  engine::GameObject& panel = AddCardPanel(canvas, "ReplaysPanel", "Replays", kCard);
  auto& screen = panel.AddComponent<replays::ReplaysScreen>();
  AddInk(panel, "Subtitle", "Tap a finished match to watch it again.", 36, {0, 660}, {880, 60});
  screen.list = &AddList(panel);
  // Over the list's top, where an empty or unreadable list has nothing else to show.
  screen.message = &AddInk(panel, "Message", "", 40, {0, 500}, {820, 200});
  // The online names come from the same table that the leaderboard uses for its players.
  screen.names = {.computer = {kComputerNames.begin(), kComputerNames.end()},
                  .online = {kOpponentNames.begin(), kOpponentNames.end()}};
  // The list opens over a home panel that stays active, so both are hidden before the loading
  // screen is asked for; the home slot may be null and is checked. The callback takes no argument,
  // so the choice of match does not pass through here, and the offline game scene is requested
  // whichever row was tapped.
  screen.openMatch = [&hub, &panel] {
    panel.SetActive(false);
    if (hub.Modeselectpanel) hub.Modeselectpanel->SetActive(false);
    hub.ShowLoadingScreenFor(record::kGameOffline);
  };
  MakePopUp(panel, hub, kCloseAt);
  AddSmallButton(home, "ReplaysButton", "Replays", buttonAt, menudata::kSmallButtonSize,
                 [&panel] { panel.SetActive(true); });
}

}  // namespace scenes
