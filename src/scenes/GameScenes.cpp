#include "scenes/GameScenes.h"

#include "scenes/MatchScene.h"
#include "scenes/MenuScene.h"
#include "scenes/SplashScene.h"
#include "scenes/SceneNames.h"

namespace scenes {

void RegisterGameScenes(engine::SceneManager& scenes) {
  scenes.Register(std::string(kSplash), BuildSplash);
  scenes.Register(std::string(kLauncher), BuildLauncher);
  scenes.Register(std::string(kGameOffline), BuildGameOffline);
}

}  // namespace scenes
