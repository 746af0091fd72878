/*
 * Starts a scene load with activation held back, then checks it every frame, allowing the switch
 * once progress passes kActivationProgress.
 */
#include "menu/BackgroundSceneLoad.h"

#include "engine/Engine.h"

namespace menu {

engine::Routine LoadSceneInBackground(std::string scene) {
  auto operation = engine::Engine::Get().scenes.LoadSceneAsync(scene);
  operation->allowSceneActivation = false;
  while (!operation->isDone) {
    if (operation->progress > kActivationProgress) operation->allowSceneActivation = true;
    co_await engine::NextFrame{};
  }
}

}  // namespace menu
