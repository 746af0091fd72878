// The full-screen house advert: a dim layer over the whole canvas that takes every tap, and a
// card with a title, a message, lines and buttons, drawn in the advert layer above every scene.
#pragma once

#include <functional>
#include <string>
#include <string_view>

#include "engine/Button.h"
#include "engine/GameObject.h"
#include "engine/Label.h"

namespace platform {

class AdvertPanel {
 public:
  // Heights on the card, from its centre, for the parts the adverts add.
  static constexpr float kLineY = -120;
  static constexpr float kButtonY = -380;

  static engine::GameObject& Create(std::string name, std::string_view title,
                                    std::string_view message);
  static engine::Label& AddLine(engine::GameObject& panel, std::string name, std::string text,
                                float y);
  static engine::Button& AddButton(engine::GameObject& panel, std::string name, std::string caption,
                                   float y, std::function<void()> onClick);
};

}  // namespace platform
