// The bootstrap scene's component: shows the applied theme while the menu scene loads behind it.
#pragma once

#include <memory>

#include "engine/Component.h"
#include "engine/Image.h"
#include "engine/Resources.h"
#include "engine/SceneManager.h"

class LoadSceneAsynSplash : public engine::Component {
 public:
  engine::Image* Bgimage = nullptr;
  engine::SpritePtr resource;

 protected:
  void Start() override;

 private:
  engine::Routine LoadTheme();
  engine::Routine LoadMenu();
};
