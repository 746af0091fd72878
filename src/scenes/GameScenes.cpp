#include "scenes/GameScenes.h"

#include <memory>

#include "economy/SettingHandler.h"
#include "record/SceneNames.h"
#include "scenes/MatchScene.h"
#include "scenes/MenuScene.h"
#include "scenes/SplashScene.h"

namespace scenes {

namespace {

engine::SceneManager::Builder WithOptions(void (*build)(engine::Scene&, const GameSceneOptions&),
                                          std::shared_ptr<const GameSceneOptions> options) {
  return [build, options](engine::Scene& scene) {
    // Scenes lay their texts out as they are built, so each takes the text size stored now.
    FollowLargeTextSetting();
    build(scene, *options);
  };
}

}  // namespace

void RegisterGameScenes(engine::SceneManager& scenes, GameSceneOptions options) {
  const auto shared = std::make_shared<const GameSceneOptions>(std::move(options));
  scenes.Register(std::string(record::kSplash), WithOptions(BuildSplash, shared));
  scenes.Register(std::string(record::kLauncher), WithOptions(BuildLauncher, shared));
  scenes.Register(std::string(record::kGameOffline), WithOptions(BuildGameOffline, shared));
}

}  // namespace scenes
