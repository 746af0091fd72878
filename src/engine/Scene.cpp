/*
 * Sets up a scene's hidden canvas root, sizes it, wakes the tree on activation and runs its
 * destroy hooks on unload.
 */
#include "engine/Scene.h"

#include <algorithm>

namespace engine {

Scene::Scene(std::string name) : name_(std::move(name)), root_(std::make_unique<GameObject>("")) {
  root_->isSceneRoot_ = true;
  root_->SetScene(this);
  root_->rect().Place({0, 0}, {0, 0}, {kCanvasWidth, kCanvasHeight});
}

Scene::~Scene() = default;

Vec2 CanvasSizeFor(CanvasShape shape, Vec2 output) {
  if (shape == CanvasShape::Portrait || output.x <= 0 || output.y <= 0)
    return {kCanvasWidth, kCanvasHeight};
  // A 1920 × 1080 output gives 1920 × 1920 / 1080 ≈ 3413 wide; 1080 × 2400 gives 864, raised to
  // 1080.
  return {std::max(kCanvasWidth, kCanvasHeight * output.x / output.y), kCanvasHeight};
}

void Scene::Activate() {
  live_ = true;
  root_->RefreshActive(true);
}

void Scene::SetCanvasSize(Vec2 size) {
  canvasSize_ = size;
  root_->rect().sizeDelta = size;
}

void Scene::Unload() {
  root_->CallDestroyHooks();
  live_ = false;
}

}  // namespace engine
