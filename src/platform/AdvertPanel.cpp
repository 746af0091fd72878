// Builds the dim layer, the card and its parts of a full-screen house advert.
#include "platform/AdvertPanel.h"

#include "engine/Image.h"
#include "platform/Overlay.h"

namespace platform {

namespace {

// These greys and inks are shared by the adverts built here; the 190 is the alpha of the dim layer
// out of 255, so the scene behind stays faintly visible.
constexpr engine::Color kDim = engine::Color::Rgb(0x000000, 190);
constexpr engine::Color kInk = engine::Color::Rgb(0x1d2a4d);
constexpr engine::Color kButtonColor = engine::Color::Rgb(0xffb400);
constexpr engine::Color kButtonInk = engine::Color::Rgb(0x3a2400);
constexpr engine::Vec2 kCardSize{900, 1100};
constexpr engine::Vec2 kTextSize{780, 260};
constexpr engine::Vec2 kButtonSize{480, 140};

// Places a label relative to its parent's centre, y pointing up. It takes no raycasts, so a tap on
// a word reaches whatever lies behind it, such as the button a caption belongs to. The label is
// returned because callers still change its weight or ink.
engine::Label& AddLabel(engine::GameObject& parent, std::string name, std::string text,
                        float fontSize, float y, engine::Vec2 size) {
  engine::GameObject& object = parent.AddChild(std::move(name));
  object.rect().Place({0.5f, 0.5f}, {0, y}, size);
  auto& label = object.AddComponent<engine::Label>(std::move(text), fontSize);
  label.raycastTarget = false;
  label.wrap = true;
  label.color = kInk;
  return label;
}

}  // namespace

engine::GameObject& AdvertPanel::Create(std::string name, std::string_view title,
                                        std::string_view message) {
  engine::GameObject& panel = Overlay::Layer(OverlayLayer::kAdverts).AddChild(std::move(name));
  panel.rect().Stretch();
  // This image keeps its default raycast setting while the card's face gives its own up, so a tap
  // on the card beside a button ends at the dim layer.
  auto& dim = panel.AddComponent<engine::Image>();
  dim.SetSprite("ui/white");
  dim.color = kDim;
  engine::GameObject& card = panel.AddChild("Card");
  card.rect().Place({0.5f, 0.5f}, {0, 0}, kCardSize);
  auto& face = card.AddComponent<engine::Image>();
  face.SetSprite("ui/panel");
  face.raycastTarget = false;
  // Texts hang on the panel, not on the card, but both share a centre, so heights still read as
  // card heights. The card reaches 550 either way: the title box spans 250 to 510 and a button at
  // -380 spans -450 to -310.
  AddLabel(panel, "Title", std::string(title), 72, 380, kTextSize).bold = true;
  AddLabel(panel, "Message", std::string(message), 48, 140, kTextSize);
  return panel;
}

engine::Label& AdvertPanel::AddLine(engine::GameObject& panel, std::string name, std::string text,
                                    float y) {
  engine::Label& line = AddLabel(panel, std::move(name), std::move(text), 60, y, kTextSize);
  line.bold = true;
  return line;
}

engine::Button& AdvertPanel::AddButton(engine::GameObject& panel, std::string name,
                                       std::string caption, float y,
                                       std::function<void()> onClick) {
  engine::GameObject& object = panel.AddChild(std::move(name));
  object.rect().Place({0.5f, 0.5f}, {0, y}, kButtonSize);
  auto& face = object.AddComponent<engine::Image>();
  face.SetSprite("ui/button");
  face.color = kButtonColor;
  auto& button = object.AddComponent<engine::Button>();
  button.onClick.AddListener(std::move(onClick));
  // The caption is a child of the button, so a height of 0 centres it on the face.
  engine::Label& text = AddLabel(object, "Text", std::move(caption), 56, 0, kButtonSize);
  text.bold = true;
  text.color = kButtonInk;
  return button;
}

}  // namespace platform
