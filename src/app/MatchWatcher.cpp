// Reports the end of a match on standard output.
#include "app/MatchWatcher.h"

#include <fmt/format.h>

#include "engine/Engine.h"
#include "engine/GameObject.h"
#include "match/OfflineGameController.h"

namespace app {

bool MatchWatcher::AfterFrame() {
  auto* controller = engine::Engine::Get().scenes.FindObjectOfType<OfflineGameController>();
  if (!controller || controller->state.winner == 0) return false;
  // One report per match scene: a reloaded scene is a new match with a new controller.
  if (controller == reported_ && !reportedAlive_.expired()) return false;
  reported_ = controller;
  reportedAlive_ = controller->gameObject().LifeToken();
  fmt::print("winner: {} throws: {}\n", controller->state.winner, controller->throws);
  std::fflush(stdout);
  return true;
}

}  // namespace app
