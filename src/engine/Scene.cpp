#include "engine/Scene.h"

namespace engine {

Scene::Scene(std::string name) : name_(std::move(name)), root_(std::make_unique<GameObject>("")) {
  root_->isSceneRoot_ = true;
  root_->SetScene(this);
  root_->rect().Place({0, 0}, {0, 0}, {kCanvasWidth, kCanvasHeight});
}

Scene::~Scene() = default;

void Scene::Activate() {
  live_ = true;
  root_->RefreshActive(true);
}

void Scene::Unload() {
  root_->CallDestroyHooks();
  live_ = false;
}

}  // namespace engine
