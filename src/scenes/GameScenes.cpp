#include "scenes/GameScenes.h"

#include "record/SceneNames.h"
#include "scenes/MatchScene.h"
#include "scenes/MenuScene.h"
#include "scenes/SplashScene.h"

namespace scenes {

void RegisterGameScenes(engine::SceneManager& scenes) {
  scenes.Register(std::string(record::kSplash), BuildSplash);
  scenes.Register(std::string(record::kLauncher), BuildLauncher);
  scenes.Register(std::string(record::kGameOffline), BuildGameOffline);
}

}  // namespace scenes
