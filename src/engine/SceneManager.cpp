/*
 * Queues scene loads and carries them out in ProcessPendingLoads, so a switch never happens inside
 * the call that asks for it. Each load is built as a scene that is not yet live, then replaces the
 * active one in SwitchTo, which unloads the old scene, fits the canvases and wakes the new one. A
 * second, persistent scene stays beside the active one across switches and shares its canvas size.
 */
#include "engine/SceneManager.h"

#include <spdlog/spdlog.h>

namespace engine {

namespace {
void CollectByName(const GameObject& object, std::string_view name, std::vector<GameObject*>& out) {
  for (const auto& child : object.Children()) {
    if (child->name() == name) out.push_back(child.get());
    CollectByName(*child, name, out);
  }
}
}  // namespace

SceneManager::SceneManager() : persistent_(std::make_unique<Scene>("DontDestroyOnLoad")) {
  persistent_->Activate();
}

SceneManager::~SceneManager() { UnloadAll(); }

void SceneManager::Register(std::string name, Builder builder) {
  builders_[std::move(name)] = std::move(builder);
}

bool SceneManager::IsRegistered(std::string_view name) const { return builders_.contains(name); }

void SceneManager::LoadScene(std::string_view name) {
  pending_.push_back({std::string(name), std::make_shared<AsyncOperation>(), nullptr});
}

std::shared_ptr<AsyncOperation> SceneManager::LoadSceneAsync(std::string_view name) {
  auto operation = std::make_shared<AsyncOperation>();
  pending_.push_back({std::string(name), operation, nullptr, true});
  return operation;
}

// Moves the whole tree the object stands in, ancestors and their other children included.
void SceneManager::DontDestroyOnLoad(GameObject& object) {
  GameObject* root = &object;
  while (root->parent() != nullptr) root = root->parent();
  if (root->scene() == persistent_.get()) return;
  root->SetParent(persistent_->canvas());
}

std::vector<Scene*> SceneManager::LoadedScenes() const {
  std::vector<Scene*> scenes;
  if (active_) scenes.push_back(active_.get());
  scenes.push_back(persistent_.get());
  return scenes;
}

std::vector<GameObject*> SceneManager::FindAllByName(std::string_view name) const {
  std::vector<GameObject*> found;
  for (Scene* scene : LoadedScenes()) CollectByName(scene->canvas(), name, found);
  return found;
}

// Takes requests in order and makes at most one switch per call. A load held back by
// allowSceneActivation also holds back those queued behind it.
void SceneManager::ProcessPendingLoads() {
  while (!pending_.empty()) {
    PendingLoad& load = pending_.front();
    if (!load.staged) {
      load.staged = Build(load.name);
      if (!load.staged) {
        // A failed build still reports done, with progress left as it was and the active scene
        // untouched; the next request is tried in the same call.
        load.operation->isDone = true;
        pending_.erase(pending_.begin());
        continue;
      }
      load.operation->progress = 0.9f;
      // A background load shows its progress for at least one frame before it may switch.
      if (load.background) return;
    }
    if (!load.operation->allowSceneActivation) return;
    // Copied out before the erase destroys `load`, and erased before SwitchTo, since scene code
    // run there may queue loads of its own.
    auto operation = load.operation;
    auto staged = std::move(load.staged);
    pending_.erase(pending_.begin());
    SwitchTo(std::move(staged));
    operation->progress = 1;
    operation->isDone = true;
    return;
  }
}

std::unique_ptr<Scene> SceneManager::Build(const std::string& name) const {
  auto builder = builders_.find(name);
  if (builder == builders_.end()) {
    spdlog::error("no scene named \"{}\" is registered", name);
    return nullptr;
  }
  auto scene = std::make_unique<Scene>(name);
  try {
    builder->second(*scene);
  } catch (const std::exception& e) {
    spdlog::error("building scene \"{}\" failed: {}", name, e.what());
    return nullptr;
  }
  return scene;
}

void SceneManager::SwitchTo(std::unique_ptr<Scene> scene) {
  if (active_) {
    // Still the active scene while its destroy hooks run; it is gone before the new one wakes.
    active_->Unload();
    active_.reset();
  }
  active_ = std::move(scene);
  // Before the scene wakes, so its components lay out for the canvas they are shown on.
  ResizeCanvases();
  // Counted before Activate, so components that wake already see the new count.
  ++loadCount_;
  spdlog::info("scene \"{}\" is active", active_->name());
  active_->Activate();
}

void SceneManager::FitCanvasTo(Vec2 output) {
  output_ = output;
  ResizeCanvases();
}

void SceneManager::ResizeCanvases() {
  // The active scene's shape decides for the persistent scene too.
  const CanvasShape shape = active_ ? active_->canvasShape() : CanvasShape::Portrait;
  canvasSize_ = CanvasSizeFor(shape, output_);
  for (Scene* scene : LoadedScenes()) scene->SetCanvasSize(canvasSize_);
}

void SceneManager::UnloadAll() {
  pending_.clear();
  if (active_) {
    active_->Unload();
    active_.reset();
  }
  // Unloaded but not destroyed, so persistentScene() still has an object to refer to.
  if (persistent_) persistent_->Unload();
}

}  // namespace engine
