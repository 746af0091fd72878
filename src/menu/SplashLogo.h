// The menu's loading screen: animated "Loading" dots and a bar that fills, then either shows the
// follow-up panel (the menu's home when none is set) or switches to a scene.
//
// Starting never stops a run already going: the screen is shown (one start) and then asked for
// its follow-up (a second start), so two runs fill the one bar together.
#pragma once

#include <string>
#include <string_view>

#include "engine/Component.h"
#include "engine/GameObject.h"
#include "engine/Image.h"
#include "engine/Label.h"

class Launcher;

class SplashLogo : public engine::Component {
 public:
  engine::Label* LoadingText = nullptr;
  engine::Image* slider = nullptr;  // the bar; its fill amount is the value, 0 to 1
  engine::GameObject* OnAfterSplash = nullptr;
  Launcher* _launcher = nullptr;

  void openSplash();
  void openSplash(engine::GameObject& obj);
  void Openscene(std::string_view scenename);
  void sliderfinsished();
  float value() const;

 protected:
  void Awake() override;
  void OnEnable() override;
  void OnDisable() override;

 private:
  void Begin();
  void Advance(float amount);
  engine::Routine Dots();
  engine::Routine PlainRun();
  engine::Routine SceneRun(std::string scene);
};
