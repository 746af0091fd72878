#include "scenes/MenuKit.h"

#include "art/Palette.h"
#include "effects/CoinAnimation.h"
#include "menu/Launcher.h"
#include "menu/ShowNHidePanel.h"
#include "scenes/SceneKit.h"

namespace scenes::menukit {

namespace {
constexpr engine::Color kDim{12, 16, 36, 190};
constexpr engine::Vec2 kCloseSize{300, 120};
}  // namespace

engine::GameObject& AddCardPanel(engine::GameObject& parent, std::string name,
                                 std::string_view title, engine::Vec2 cardSize) {
  engine::GameObject& panel = AddModal(parent, std::move(name), cardSize, kDim);
  AddInk(panel, "Title", std::string(title), 84, {0, cardSize.y / 2 - 110}, {cardSize.x - 80, 120})
      .bold = true;
  return panel;
}

engine::Button& AddSmallButton(engine::GameObject& parent, std::string name, std::string caption,
                               engine::Vec2 position, engine::Vec2 size,
                               std::function<void()> onClick) {
  return AddButton(parent, std::move(name), std::move(caption), position, size, size.y * 0.36f,
                   std::move(onClick));
}

void AddBackHomeButton(engine::GameObject& panel, Launcher& hub, engine::Vec2 position) {
  AddSmallButton(panel, "CloseButton", "Back", position, kCloseSize, [&panel, &hub] {
    panel.SetActive(false);
    if (hub.Modeselectpanel) hub.Modeselectpanel->SetActive(true);
  });
}

void MakePopUp(engine::GameObject& panel, Launcher& hub, engine::Vec2 closePosition) {
  auto& slide = panel.AddComponent<ShowNHidePanel>();
  hub.shopPanels.push_back(&slide);
  AddSmallButton(panel, "CloseButton", "Close", closePosition, kCloseSize,
                 [&slide] { slide.Close(); });
}

CoinAnimation& AddCoinBurst(engine::GameObject& panel, std::string name, engine::GameObject& from,
                            engine::GameObject& to) {
  engine::GameObject& object = panel.AddChild(std::move(name));
  object.rect().Stretch();
  auto& burst = object.AddComponent<CoinAnimation>();
  burst.initialposition = &from;
  burst.targetposition = &to;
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
