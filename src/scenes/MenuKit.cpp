/*
 * Builds the panels and buttons that the menu's screens have in common. AddCardPanel gives the
 * dimmed card with a title, and AddSmallButton is the base of the close and cancel buttons. The
 * handlers keep references to the panel, launcher or component they act on, so these must live as
 * long as the buttons do. A screen closes by handing over to the home panel, a pop-up by sliding
 * away.
 */
#include "scenes/MenuKit.h"

#include "art/Palette.h"
#include "effects/CoinAnimation.h"
#include "engine/ScrollArea.h"
#include "menu/Launcher.h"
#include "menu/ShowNHidePanel.h"
#include "platform/FileBrowser.h"
#include "scenes/SceneKit.h"

namespace scenes::menukit {

namespace {
constexpr engine::Color kDim{12, 16, 36, 190};
constexpr engine::Vec2 kCloseSize{300, 120};
constexpr engine::Vec2 kBrowserCard{1000, 1780};
constexpr engine::Vec2 kBrowserListSize{900, 1260};
}  // namespace

engine::GameObject& AddCardPanel(engine::GameObject& parent, std::string name,
                                 std::string_view title, engine::Vec2 cardSize) {
  engine::GameObject& panel = AddModal(parent, std::move(name), cardSize, kDim);
  // The title hangs 110 below the card's top edge whatever its height: on a card 1300 high it is
  // centred at 540.
  AddInk(panel, "Title", std::string(title), 84, {0, cardSize.y / 2 - 110}, {cardSize.x - 80, 120})
      .bold = true;
  return panel;
}

engine::Button& AddSmallButton(engine::GameObject& parent, std::string name, std::string caption,
                               engine::Vec2 position, engine::Vec2 size,
                               std::function<void()> onClick) {
  // The caption grows with the button: a height of 120 gives a font size of 43.2.
  return AddButton(parent, std::move(name), std::move(caption), position, size, size.y * 0.36f,
                   std::move(onClick));
}

void AddBackHomeButton(engine::GameObject& panel, Launcher& hub, engine::Vec2 position) {
  AddSmallButton(panel, "CloseButton", "Back", position, kCloseSize, [&panel, &hub] {
    panel.SetActive(false);
    // The launcher's pointer is read at the tap, not when the button is built, so it may be set
    // after this call. If it is null, the panel just closes.
    if (hub.Modeselectpanel) hub.Modeselectpanel->SetActive(true);
  });
}

// Registers the slide in the launcher's shopPanels, so call it once per panel. The button closes
// through the slide rather than by deactivating the panel.
void MakePopUp(engine::GameObject& panel, Launcher& hub, engine::Vec2 closePosition) {
  auto& slide = panel.AddComponent<ShowNHidePanel>();
  hub.shopPanels.push_back(&slide);
  AddSmallButton(panel, "CloseButton", "Close", closePosition, kCloseSize,
                 [&slide] { slide.Close(); });
}

platform::FileBrowser& AddFileBrowser(engine::GameObject& canvas, std::string name,
                                      std::string_view title, std::string hint) {
  engine::GameObject& panel = AddCardPanel(canvas, std::move(name), title, kBrowserCard);
  auto& browser = panel.AddComponent<platform::FileBrowser>();
  browser.folderLabel = &AddInk(panel, "Folder", "", 34, {0, 695}, {900, 50});
  engine::GameObject& viewport = panel.AddChild("List");
  viewport.rect().Place({0.5f, 0.5f}, {0, 40}, kBrowserListSize);
  viewport.AddComponent<engine::Image>().color = {0, 0, 0, 24};
  engine::GameObject& content = viewport.AddChild("Content");
  auto& scroll = viewport.AddComponent<engine::ScrollArea>();
  scroll.content = &content;
  browser.list = &scroll;
  AddInk(panel, "Hint", std::move(hint), 34, {0, -640}, {900, 60});
  AddSmallButton(panel, "CancelButton", "Cancel", {0, -780}, {300, 110},
                 [&browser] { browser.Cancel(); });
  return browser;
}

CoinAnimation& AddCoinBurst(engine::GameObject& panel, std::string name, engine::GameObject& from,
                            engine::GameObject& to) {
  engine::GameObject& object = panel.AddChild(std::move(name));
  object.rect().Stretch();
  auto& burst = object.AddComponent<CoinAnimation>();
  burst.initialposition = &from;
  burst.targetposition = &to;
  // Not an object to copy but a function that dresses a given game object as a coin. It captures
  // nothing, so it can be called after this function returns.
  burst.animatedCoinPrefab = [](engine::GameObject& coin) {
    coin.rect().sizeDelta = {70, 70};
    auto& picture = coin.AddComponent<engine::Image>();
    picture.SetSprite("ui/circle");
    picture.color = art::palette::kGold;
    picture.raycastTarget = false;
  };
  return burst;
}

}  // namespace scenes::menukit
