#include "scenes/GameScenes.h"

#include "scenes/MatchScene.h"
#include "scenes/PlaceholderScenes.h"
#include "scenes/SceneNames.h"

namespace scenes {

void RegisterGameScenes(engine::SceneManager& scenes) {
  scenes.Register(std::string(kSplash), BuildSplash);
  scenes.Register(std::string(kLauncher), BuildLauncherPlaceholder);
  scenes.Register(std::string(kGameOffline), BuildGameOffline);
}

}  // namespace scenes
