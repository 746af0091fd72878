// A loaded scene: a named tree under one hidden canvas root, of the reference size or, for a scene
// that lays itself out for wide windows, of the reference height widened to the window's shape.
#pragma once

#include <memory>
#include <string>
#include <vector>

#include "engine/GameObject.h"

namespace engine {

inline constexpr float kCanvasWidth = 1080;
inline constexpr float kCanvasHeight = 1920;

enum class CanvasShape {
  Portrait,  // the reference canvas, letterboxed in a window of another shape
  Widening,  // as wide as the window's shape allows at the reference height, never narrower
};

// The canvas a scene of `shape` is laid out on in an output of `output` pixels.
Vec2 CanvasSizeFor(CanvasShape shape, Vec2 output);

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

  CanvasShape canvasShape() const { return shape_; }
  void SetCanvasShape(CanvasShape shape) { shape_ = shape; }
  // The size of the canvas root, set by the scene manager for the window the scenes are shown in.
  Vec2 canvasSize() const { return canvasSize_; }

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
  void SetCanvasSize(Vec2 size);

  std::string name_;
  std::unique_ptr<GameObject> root_;
  bool live_ = false;
  CanvasShape shape_ = CanvasShape::Portrait;
  Vec2 canvasSize_{kCanvasWidth, kCanvasHeight};
};

}  // namespace engine
