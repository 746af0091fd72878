#include "scenes/MenuKit.h"

#include "art/Palette.h"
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
  engine::GameObject& panel = parent.AddChild(std::move(name));
  panel.rect().Stretch();
  panel.AddComponent<engine::Image>().color = kDim;  // catches the taps meant for what is below
  engine::Image& card = AddPicture(panel, "Card", "ui/panel", {0, 0}, cardSize);
  card.preserveAspect = false;
  card.raycastTarget = true;
  AddInk(panel, "Title", std::string(title), 84, {0, cardSize.y / 2 - 110}, {cardSize.x - 80, 120})
      .bold = true;
  panel.SetActive(false);
  return panel;
}

engine::Button& AddSmallButton(engine::GameObject& parent, std::string name, std::string caption,
                               engine::Vec2 position, engine::Vec2 size,
                               std::function<void()> onClick) {
  engine::Button& button =
      AddButton(parent, std::move(name), std::move(caption), position, std::move(onClick));
  button.gameObject().rect().sizeDelta = size;
  engine::GameObject* text = button.gameObject().Find("Text");
  text->rect().sizeDelta = size;
  text->GetComponent<engine::Label>()->fontSize = size.y * 0.36f;
  return button;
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

}  // namespace scenes::menukit
