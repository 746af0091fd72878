// A loaded scene: a named tree under one hidden canvas root of the reference size.
#pragma once

#include <memory>
#include <string>
#include <vector>

#include "engine/GameObject.h"

namespace engine {

inline constexpr float kCanvasWidth = 1080;
inline constexpr float kCanvasHeight = 1920;

class Scene {
 public:
  explicit Scene(std::string name);
  ~Scene();
  Scene(const Scene&) = delete;
  Scene& operator=(const Scene&) = delete;

  const std::string& name() const { return name_; }
  // Objects of a live scene take part in frames; a scene being loaded in the background is not
  // live.
  bool IsLive() const { return live_; }

  GameObject& CreateRoot(std::string name) { return root_->AddChild(std::move(name)); }
  // The hidden canvas root: its children are the scene's root objects.
  GameObject& canvas() { return *root_; }
  const GameObject& canvas() const { return *root_; }

  template <typename T>
  T* FindObjectOfType(bool includeInactive = false) const {
    for (const auto& rootObject : root_->Children()) {
      if (auto* found = rootObject->GetComponentInChildren<T>(includeInactive)) return found;
    }
    return nullptr;
  }

 private:
  friend class SceneManager;
  void Activate();
  void Unload();

  std::string name_;
  std::unique_ptr<GameObject> root_;
  bool live_ = false;
};

}  // namespace engine
