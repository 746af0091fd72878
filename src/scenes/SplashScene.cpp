/*
 * Hands the background image, disabled, to the loader component on the same canvas and then adds
 * the logo as a later child, placed 200 units off the centre anchor.
 */
#include "scenes/SplashScene.h"

#include "menu/LoadSceneAsynSplash.h"
#include "scenes/SceneKit.h"

namespace scenes {

void BuildSplash(engine::Scene& scene, const GameSceneOptions& options) {
  AddSessionObject(scene, options.sessionObject);
  engine::GameObject& canvas = AddCanvas(scene);
  auto& loader = canvas.AddComponent<LoadSceneAsynSplash>();
  loader.Bgimage = &AddBackground(canvas, "Bgimage");
  loader.Bgimage->SetEnabled(false);  // empty until the theme's picture has loaded
  engine::GameObject& logo = canvas.AddChild("Logo");
  logo.rect().Place({0.5f, 0.5f}, {0, 200}, {900, 450});
  logo.AddComponent<engine::Image>().SetSprite("ui/logo");
}

}  // namespace scenes
