// Scenes registered by name and built by code; loads switch scenes at the end of a frame.
// Objects marked to survive loads live in a scene of their own that is never unloaded.
#pragma once

#include <cstdint>
#include <functional>
#include <map>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "engine/Scene.h"

namespace engine {

// A background scene load. The scene is built (not yet live) on the frame after the request,
// with progress 0.9; it becomes the active scene at the end of the first frame on which
// allowSceneActivation is true, with progress 1 and isDone.
struct AsyncOperation {
  float progress = 0;
  bool allowSceneActivation = true;
  bool isDone = false;
};

class SceneManager {
 public:
  using Builder = std::function<void(Scene&)>;

  SceneManager();
  ~SceneManager();

  void Register(std::string name, Builder builder);
  bool IsRegistered(std::string_view name) const;

  // Switches to the scene at the end of the current frame.
  void LoadScene(std::string_view name);
  std::shared_ptr<AsyncOperation> LoadSceneAsync(std::string_view name);

  Scene* activeScene() const { return active_.get(); }
  // How many scenes have become active so far: a change means the scene objects were replaced.
  uint64_t loadCount() const { return loadCount_; }
  Scene& persistentScene() { return *persistent_; }
  void DontDestroyOnLoad(GameObject& object);

  // The output the scenes are shown in, in pixels: the canvas of every loaded scene takes the
  // size the active scene's shape gives for it.
  void FitCanvasTo(Vec2 output);
  Vec2 canvasSize() const { return canvasSize_; }

  // Scenes in draw order: the active scene, then the persistent one on top.
  std::vector<Scene*> LoadedScenes() const;

  template <typename T>
  T* FindObjectOfType(bool includeInactive = false) const {
    for (Scene* scene : LoadedScenes()) {
      if (auto* found = scene->FindObjectOfType<T>(includeInactive)) return found;
    }
    return nullptr;
  }
  // Every object with this name in the loaded scenes, inactive ones too.
  std::vector<GameObject*> FindAllByName(std::string_view name) const;

  // Called by the engine at the end of each frame.
  void ProcessPendingLoads();
  // Unloads everything, persistent objects included (engine shutdown).
  void UnloadAll();

 private:
  struct PendingLoad {
    std::string name;
    std::shared_ptr<AsyncOperation> operation;
    std::unique_ptr<Scene> staged;
    bool background = false;
  };
  std::unique_ptr<Scene> Build(const std::string& name) const;
  void SwitchTo(std::unique_ptr<Scene> scene);
  void ResizeCanvases();

  std::map<std::string, Builder, std::less<>> builders_;
  std::unique_ptr<Scene> active_;
  uint64_t loadCount_ = 0;
  std::unique_ptr<Scene> persistent_;
  std::vector<PendingLoad> pending_;
  Vec2 output_;
  Vec2 canvasSize_{kCanvasWidth, kCanvasHeight};
};

}  // namespace engine
