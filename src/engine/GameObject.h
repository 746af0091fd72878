// A node of the scene tree: a name, ordered children it owns, components it owns, an active
// flag and a rect transform. Objects are destroyed at the end of the frame they were asked to.
#pragma once

#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "engine/Component.h"
#include "engine/RectTransform.h"

namespace engine {

class Scene;

class GameObject {
 public:
  explicit GameObject(std::string name);
  ~GameObject();
  GameObject(const GameObject&) = delete;
  GameObject& operator=(const GameObject&) = delete;

  const std::string& name() const { return name_; }
  void SetName(std::string name) { name_ = std::move(name); }
  // The parent object, or nullptr for a root of its scene.
  GameObject* parent() const;
  Scene* scene() const { return scene_; }
  // Names from the scene root down, joined by "/".
  std::string Path() const;
  // This object is `ancestor` or lies somewhere below it.
  bool IsWithin(const GameObject& ancestor) const;

  GameObject& AddChild(std::string name);
  // Moves this object under a new parent (nullptr: a root of the parent's scene), last in order.
  void SetParent(GameObject& newParent);
  size_t ChildCount() const { return children_.size(); }
  GameObject* Child(size_t index) const {
    return index < children_.size() ? children_[index].get() : nullptr;
  }
  const std::vector<std::unique_ptr<GameObject>>& Children() const { return children_; }
  size_t SiblingIndex() const;
  void SetSiblingIndex(size_t index);
  void SetAsLastSibling();
  void SetAsFirstSibling() { SetSiblingIndex(0); }
  // A descendant by relative path ("Panel/OkButton"); inactive objects are found too.
  GameObject* Find(std::string_view path) const;
  // The first descendant (depth first) with this name.
  GameObject* FindDescendant(std::string_view name) const;

  bool activeSelf() const { return activeSelf_; }
  bool activeInHierarchy() const { return activeInHierarchy_; }
  void SetActive(bool active);

  template <typename T, typename... Args>
  T& AddComponent(Args&&... args) {
    auto component = std::make_unique<T>(std::forward<Args>(args)...);
    T& ref = *component;
    Attach(std::move(component));
    return ref;
  }
  template <typename T>
  T* GetComponent() const {
    for (const auto& c : components_) {
      if (auto* t = dynamic_cast<T*>(c.get())) return t;
    }
    return nullptr;
  }
  template <typename T>
  T* GetComponentInChildren(bool includeInactive = false) const {
    if (!includeInactive && !activeInHierarchy_) return nullptr;
    if (auto* own = GetComponent<T>()) return own;
    for (const auto& child : children_) {
      if (auto* found = child->GetComponentInChildren<T>(includeInactive)) return found;
    }
    return nullptr;
  }
  template <typename T>
  void CollectComponentsInChildren(std::vector<T*>& out, bool includeInactive = false) const {
    if (!includeInactive && !activeInHierarchy_) return;
    for (const auto& c : components_) {
      if (auto* t = dynamic_cast<T*>(c.get())) out.push_back(t);
    }
    for (const auto& child : children_) child->CollectComponentsInChildren(out, includeInactive);
  }
  const std::vector<std::unique_ptr<Component>>& Components() const { return components_; }

  RectTransform& rect() { return rect_; }
  const RectTransform& rect() const { return rect_; }
  // The rectangle of this object in its own space, and the map from its space to the canvas.
  Rect LocalRect() const;
  Affine LocalToCanvas() const;
  // Axis-aligned bounds on the canvas (y-up).
  Rect CanvasBounds() const;
  // The anchored position that would put the object's pivot on a canvas point.
  Vec2 AnchoredPositionAt(Vec2 canvasPoint) const;
  // Where the object's pivot sits on the canvas.
  Vec2 CanvasPosition() const { return LocalToCanvas().Apply({0, 0}); }

  // Expires when the object is destroyed, so deferred work can tell whether its owner still exists.
  std::weak_ptr<const bool> LifeToken() const { return alive_; }
  bool IsPendingDestroy() const { return pendingDestroy_; }

 private:
  friend class Scene;
  friend class Engine;
  friend void Destroy(GameObject& object);

  void Attach(std::unique_ptr<Component> component);
  std::unique_ptr<GameObject> Detach();
  void AdoptChild(std::unique_ptr<GameObject> child, size_t index);
  void SetScene(Scene* scene);
  // Brings cached hierarchy activity in line and calls the enable/disable hooks that follow.
  void RefreshActive(bool parentActive);
  void CallAwakeAndEnable();
  void CallDestroyHooks();
  bool IsLive() const;
  std::vector<GameObject*> ChildSnapshot() const;

  std::string name_;
  GameObject* parent_ = nullptr;
  Scene* scene_ = nullptr;
  bool isSceneRoot_ = false;
  bool activeSelf_ = true;
  bool activeInHierarchy_ = false;
  bool pendingDestroy_ = false;
  RectTransform rect_;
  std::vector<std::unique_ptr<GameObject>> children_;
  std::vector<std::unique_ptr<Component>> components_;
  std::shared_ptr<const bool> alive_ = std::make_shared<const bool>(true);
};

// Deactivates the object at once and removes it, with its children, at the end of the frame.
void Destroy(GameObject& object);

}  // namespace engine
