// Reports the end of a match on standard output.
#include "app/MatchWatcher.h"

#include <fmt/format.h>

#include "engine/Engine.h"
#include "engine/GameObject.h"
#include "match/OfflineGameController.h"

namespace app {

bool MatchWatcher::AfterFrame() {
  const engine::SceneManager& scenes = engine::Engine::Get().scenes;
  // The scene tree is searched once per scene change, not every frame; a reloaded match scene
  // is a new match with a new controller.
  if (scenes.loadCount() != seenLoads_) {
    seenLoads_ = scenes.loadCount();
    controller_ = scenes.FindObjectOfType<OfflineGameController>();
    reported_ = false;
  }
  if (!controller_ || reported_ || controller_->state().winner == 0) return false;
  reported_ = true;
  fmt::print("winner: {} throws: {}\n", controller_->state().winner, controller_->throws());
  std::fflush(stdout);
  return true;
}

}  // namespace app
