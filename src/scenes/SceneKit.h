// Small builders the scene tables share: the surviving session object, the theme background,
// titles, lines of text and buttons, each a named object as the components and scripts expect.
#pragma once

#include <functional>
#include <string>
#include <string_view>

#include "economy/AdsManager.h"
#include "engine/Button.h"
#include "engine/GameObject.h"
#include "engine/Image.h"
#include "engine/Label.h"
#include "engine/Scene.h"

namespace scenes {

// Loads a scene when the back key is pressed.
class BackKeyLoads : public engine::Component {
 public:
  explicit BackKeyLoads(std::string_view scene) : scene_(scene) {}

 protected:
  void Update() override;

 private:
  std::string_view scene_;
};

// Every scene brings the session object; only the first one made in the process stays.
void AddSessionObject(engine::Scene& scene, const AdsManager::Options& options);
// A full-canvas root object for a scene's interface.
engine::GameObject& AddCanvas(engine::Scene& scene);
// A picture over the whole parent, for a background.
engine::Image& AddBackground(engine::GameObject& parent, std::string name);
// Shows the applied theme's picture; a theme with no picture leaves the image as it was.
void ShowAppliedTheme(engine::Image& image);
engine::Label& AddText(engine::GameObject& parent, std::string name, std::string text,
                       float fontSize, engine::Vec2 position, engine::Vec2 size);
engine::Button& AddButton(engine::GameObject& parent, std::string name, std::string caption,
                          engine::Vec2 position, std::function<void()> onClick);
// A button of its own size, its caption at `fontSize`.
engine::Button& AddButton(engine::GameObject& parent, std::string name, std::string caption,
                          engine::Vec2 position, engine::Vec2 size, float fontSize,
                          std::function<void()> onClick);
// Moves a button's caption into the part of the button right of an icon at its left end, whose
// right edge is `iconRight` from the button's middle, so a larger text never runs under the icon.
void CaptionRightOf(engine::Button& button, float iconRight);
// An inactive full-canvas panel, dimmed by `dim`, with a card of `cardSize` in its middle.
engine::GameObject& AddModal(engine::GameObject& parent, std::string name, engine::Vec2 cardSize,
                             engine::Color dim);

// A picture at a position, keeping its aspect, that lets taps through.
engine::Image& AddPicture(engine::GameObject& parent, std::string name, std::string_view picture,
                          engine::Vec2 position, engine::Vec2 size);
// Dark text on the light cards.
engine::Label& AddInk(engine::GameObject& parent, std::string name, std::string text, float size,
                      engine::Vec2 position, engine::Vec2 box);

}  // namespace scenes
