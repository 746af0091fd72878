/*
 * Creates the named objects that scene code is put together from: canvas, backgrounds, texts,
 * pictures, buttons and modal panels. The builders add a child to the given parent, place it by
 * its centre and return a reference, so that callers can adjust colours or taps afterwards. Larger
 * pieces rest on smaller ones: a button's caption comes from AddText and a modal's card from
 * AddPicture.
 */
#include "scenes/SceneKit.h"

#include "art/Palette.h"
#include "engine/Engine.h"
#include "engine/Input.h"
#include "engine/PreferenceStore.h"
#include "record/ThemePicture.h"

namespace scenes {

namespace {
constexpr engine::Color kButtonColor = engine::Color::Rgb(0xffb400);
constexpr engine::Color kButtonTextColor = engine::Color::Rgb(0x3a2400);
constexpr engine::Vec2 kButtonSize{560, 150};
constexpr float kButtonTextSize = 60;
}  // namespace

// Runs on each update and acts on the press itself. The scene name is held as a view, so the text
// passed to the constructor must outlive the component, as a literal does.
void BackKeyLoads::Update() {
  if (engine::CurrentInput().GetKeyDown(engine::Key::Back))
    engine::Engine::Get().scenes.LoadScene(scene_);
}

void AddSessionObject(engine::Scene& scene, const AdsManager::Options& options) {
  scene.CreateRoot("AdsManager").AddComponent<AdsManager>(options);
}

engine::GameObject& AddCanvas(engine::Scene& scene) {
  engine::GameObject& canvas = scene.CreateRoot("Canvas");
  canvas.rect().Stretch();
  return canvas;
}

engine::Image& AddBackground(engine::GameObject& parent, std::string name) {
  engine::GameObject& object = parent.AddChild(std::move(name));
  object.rect().Stretch();
  auto& image = object.AddComponent<engine::Image>();
  // A background covers its whole parent and must not take taps. It has no picture until the
  // caller sets one.
  image.raycastTarget = false;
  return image;
}

void ShowAppliedTheme(engine::Image& image) {
  // The preference is read once, at this call; a theme applied later shows only after another
  // call.
  image.SetSprite(record::ThemePicturePath(engine::Prefs()));
}

engine::Label& AddText(engine::GameObject& parent, std::string name, std::string text,
                       float fontSize, engine::Vec2 position, engine::Vec2 size) {
  engine::GameObject& object = parent.AddChild(std::move(name));
  object.rect().Place({0.5f, 0.5f}, position, size);
  auto& label = object.AddComponent<engine::Label>(std::move(text), fontSize);
  // Text lets taps through, or a caption would take them from the button it lies on.
  label.raycastTarget = false;
  label.wrap = true;
  return label;
}

engine::Button& AddButton(engine::GameObject& parent, std::string name, std::string caption,
                          engine::Vec2 position, std::function<void()> onClick) {
  // Forwards to the sized overload with the standard 560 by 150 face.
  return AddButton(parent, std::move(name), std::move(caption), position, kButtonSize,
                   kButtonTextSize, std::move(onClick));
}

engine::Button& AddButton(engine::GameObject& parent, std::string name, std::string caption,
                          engine::Vec2 position, engine::Vec2 size, float fontSize,
                          std::function<void()> onClick) {
  engine::GameObject& object = parent.AddChild(std::move(name));
  object.rect().Place({0.5f, 0.5f}, position, size);
  auto& face = object.AddComponent<engine::Image>();
  face.SetSprite("ui/button");
  face.color = kButtonColor;
  auto& button = object.AddComponent<engine::Button>();
  button.onClick.AddListener(std::move(onClick));
  // The child's name "Text" is what CaptionRightOf looks for, so the two must change together. The
  // caption's box is as large as the button, which centres it.
  engine::Label& text = AddText(object, "Text", std::move(caption), fontSize, {0, 0}, size);
  text.bold = true;
  text.color = kButtonTextColor;
  return button;
}

// With iconRight -63 on a button 260 wide, left is -57 and right 130, so the caption is centred at
// 36.5 and 187 wide, at its old height. The icon's edge plus the gap must stay left of the
// button's right edge, or the width turns negative. A button with no "Text" child is left alone.
void CaptionRightOf(engine::Button& button, float iconRight) {
  constexpr float kIconGap = 6;
  engine::GameObject* caption = button.gameObject().Find("Text");
  if (!caption) return;
  const float left = iconRight + kIconGap;
  const float right = button.gameObject().rect().sizeDelta.x / 2;
  caption->rect().Place({0.5f, 0.5f}, {(left + right) / 2, 0},
                        {right - left, caption->rect().sizeDelta.y});
}

engine::GameObject& AddModal(engine::GameObject& parent, std::string name, engine::Vec2 cardSize,
                             engine::Color dim) {
  engine::GameObject& modal = parent.AddChild(std::move(name));
  modal.rect().Stretch();
  modal.AddComponent<engine::Image>().color = dim;  // catches the taps meant for what is below
  engine::Image& card = AddPicture(modal, "Card", "ui/panel", {0, 0}, cardSize);
  card.preserveAspect = false;
  // AddPicture switches taps off, but the card has to stop them itself, so that a tap on it does
  // not reach the dimmed panel behind.
  card.raycastTarget = true;
  // Whatever callers add stays hidden until they activate the panel. They get the full-canvas
  // object back, not the card.
  modal.SetActive(false);
  return modal;
}

engine::Image& AddPicture(engine::GameObject& parent, std::string name, std::string_view picture,
                          engine::Vec2 position, engine::Vec2 size) {
  engine::GameObject& object = parent.AddChild(std::move(name));
  object.rect().Place({0.5f, 0.5f}, position, size);
  auto& image = object.AddComponent<engine::Image>();
  // An empty picture name leaves the image without a sprite, for the caller to set later.
  if (!picture.empty()) image.SetSprite(picture);
  image.preserveAspect = true;
  image.raycastTarget = false;
  return image;
}

engine::Label& AddInk(engine::GameObject& parent, std::string name, std::string text, float size,
                      engine::Vec2 position, engine::Vec2 box) {
  engine::Label& label = AddText(parent, std::move(name), std::move(text), size, position, box);
  label.color = art::palette::kInk;
  return label;
}

}  // namespace scenes
