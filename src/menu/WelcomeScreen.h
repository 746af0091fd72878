// The welcome banner: slides in with the player's name once per install, then slides away.
#pragma once

#include "engine/Component.h"
#include "engine/GameObject.h"
#include "engine/Label.h"

class WelcomeScreen : public engine::Component {
 public:
  static constexpr engine::Vec2 kShownPosition{0, 0};
  static constexpr engine::Vec2 kGonePosition{0, 1524};

  engine::GameObject* WelcomePanel = nullptr;
  engine::Label* welcomenameText = nullptr;

  void ShowWelcomeScreen();

 private:
  engine::Routine Banner();
  void SlideTo(engine::Vec2 position);
};
