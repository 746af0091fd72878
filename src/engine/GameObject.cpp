/*
 * Keeps a tree of named nodes in which each node owns its children and components, and works out
 * their activity and placement. AddChild and SetParent both end in AdoptChild, which links the
 * node, passes the scene down and then refreshes activity. RefreshActive compares the cached flag
 * with the state that should hold and runs component hooks only on a change, parents before
 * children. Hooks may alter the tree during these walks, so the loops use indices or snapshots.
 * Geometry is not cached: each query recurses through the parents. Destroy deactivates at once and
 * leaves removal to the engine's queue.
 */
#include "engine/GameObject.h"

#include <algorithm>

#include "engine/Engine.h"
#include "engine/Scene.h"

namespace engine {

GameObject::GameObject(std::string name) : name_(std::move(name)) {}

GameObject::~GameObject() = default;

GameObject* GameObject::parent() const {
  // The scene root stays hidden from callers, so upward walks end at the top object. Code here
  // that needs the root, for sibling order or layout, reads `parent_` directly.
  return parent_ && !parent_->isSceneRoot_ ? parent_ : nullptr;
}

bool GameObject::IsWithin(const GameObject& ancestor) const {
  for (const GameObject* up = this; up; up = up->parent()) {
    if (up == &ancestor) return true;
  }
  return false;
}

std::string GameObject::Path() const {
  if (isSceneRoot_) return "";
  const GameObject* up = parent();
  return up ? up->Path() + "/" + name_ : name_;
}

GameObject& GameObject::AddChild(std::string name) {
  auto child = std::make_unique<GameObject>(std::move(name));
  GameObject& ref = *child;
  AdoptChild(std::move(child), children_.size());
  return ref;
}

void GameObject::SetParent(GameObject& newParent) {
  // Without this return, setting the same parent again would move the object to the end of its
  // siblings.
  if (&newParent == parent_) return;
  newParent.AdoptChild(Detach(), newParent.children_.size());
}

size_t GameObject::SiblingIndex() const {
  if (!parent_) return 0;
  const auto& siblings = parent_->children_;
  auto it = std::find_if(siblings.begin(), siblings.end(),
                         [this](const auto& c) { return c.get() == this; });
  return static_cast<size_t>(it - siblings.begin());
}

void GameObject::SetSiblingIndex(size_t index) {
  if (!parent_) return;
  auto& siblings = parent_->children_;
  const size_t from = SiblingIndex();
  index = std::min(index, siblings.size() - 1);
  if (from == index) return;
  auto self = std::move(siblings[from]);
  // After the erase, later siblings shift down by one, so inserting at `index` gives the final
  // position. Moving A to 2 in A, B, C, D leaves B, C, D and then gives B, C, A, D.
  siblings.erase(siblings.begin() + static_cast<std::ptrdiff_t>(from));
  siblings.insert(siblings.begin() + static_cast<std::ptrdiff_t>(index), std::move(self));
}

void GameObject::SetAsLastSibling() {
  if (parent_) SetSiblingIndex(parent_->children_.size() - 1);
}

GameObject* GameObject::Find(std::string_view path) const {
  const GameObject* current = this;
  while (!path.empty() && current) {
    const size_t slash = path.find('/');
    const std::string_view part = path.substr(0, slash);
    const GameObject* next = nullptr;
    // The first child with the name is taken for good: if the rest of the path fails below it, a
    // later sibling of the same name is not tried.
    for (const auto& child : current->children_) {
      if (child->name_ == part) {
        next = child.get();
        break;
      }
    }
    current = next;
    path = slash == std::string_view::npos ? std::string_view{} : path.substr(slash + 1);
  }
  // `current` is still this object only when the path was empty, which counts as not found.
  return const_cast<GameObject*>(current == this ? nullptr : current);
}

GameObject* GameObject::FindDescendant(std::string_view name) const {
  for (const auto& child : children_) {
    if (child->name_ == name) return child.get();
    if (auto* found = child->FindDescendant(name)) return found;
  }
  return nullptr;
}

void GameObject::SetActive(bool active) {
  // An object waiting to be destroyed cannot be switched back on.
  if (pendingDestroy_ && active) return;
  activeSelf_ = active;
  // Under an inactive parent this only records the flag; the hooks wait until the parent becomes
  // active.
  RefreshActive(parent_ ? parent_->activeInHierarchy_ : IsLive());
}

Rect GameObject::LocalRect() const {
  if (!parent_) {
    const Vec2 canvas = scene_ ? scene_->canvasSize() : Vec2{kCanvasWidth, kCanvasHeight};
    return {0, 0, canvas.x, canvas.y};
  }
  return rect_.LocalRect(parent_->LocalRect());
}

Affine GameObject::LocalToCanvas() const {
  if (!parent_) return {};
  // The right-hand map applies first: own space to parent space, then parent space to canvas.
  return parent_->LocalToCanvas() * rect_.LocalToParent(parent_->LocalRect());
}

Rect GameObject::CanvasBounds() const {
  const Rect local = LocalRect();
  const Affine m = LocalToCanvas();
  // All four corners are mapped because under rotation any of them may be the extreme one. A 100
  // by 100 square turned by 45 degrees has bounds about 141 wide.
  const Vec2 corners[] = {m.Apply(local.Min()), m.Apply({local.x + local.width, local.y}),
                          m.Apply({local.x, local.y + local.height}), m.Apply(local.Max())};
  Vec2 low = corners[0], high = corners[0];
  for (const Vec2& p : corners) {
    low = {std::min(low.x, p.x), std::min(low.y, p.y)};
    high = {std::max(high.x, p.x), std::max(high.y, p.y)};
  }
  return {low.x, low.y, high.x - low.x, high.y - low.y};
}

void GameObject::Attach(std::unique_ptr<Component> component) {
  // The owner is set and the component stored before any hook runs, so a hook can already reach
  // both. On an inactive object the hooks wait for CallAwakeAndEnable.
  component->gameObject_ = this;
  Component& ref = *component;
  components_.push_back(std::move(component));
  if (activeInHierarchy_) {
    ref.CallAwake();
    if (ref.enabled_) ref.SetActiveAndEnabled(true);
  }
}

// Needs a parent. No hooks run and the cached activity stays as it was, so a move between two
// active parents does not disable and enable the components.
std::unique_ptr<GameObject> GameObject::Detach() {
  auto& siblings = parent_->children_;
  auto it = std::find_if(siblings.begin(), siblings.end(),
                         [this](const auto& c) { return c.get() == this; });
  auto self = std::move(*it);
  siblings.erase(it);
  parent_ = nullptr;
  return self;
}

void GameObject::AdoptChild(std::unique_ptr<GameObject> child, size_t index) {
  GameObject& ref = *child;
  ref.parent_ = this;
  children_.insert(
      children_.begin() + static_cast<std::ptrdiff_t>(std::min(index, children_.size())),
      std::move(child));
  // The scene comes first because RefreshActive asks it, through IsLive, whether objects may be
  // active.
  ref.SetScene(scene_);
  ref.RefreshActive(activeInHierarchy_);
}

void GameObject::SetScene(Scene* scene) {
  scene_ = scene;
  for (auto& child : children_) child->SetScene(scene);
}

bool GameObject::IsLive() const { return scene_ && scene_->IsLive(); }

void GameObject::RefreshActive(bool parentActive) {
  const bool now = parentActive && activeSelf_ && !pendingDestroy_ && IsLive();
  if (now == activeInHierarchy_) return;
  // Stored before the hooks run, so they see the new state and a nested refresh compares against
  // it.
  activeInHierarchy_ = now;
  if (now) {
    CallAwakeAndEnable();
  } else {
    for (size_t i = 0; i < components_.size(); ++i) components_[i]->SetActiveAndEnabled(false);
  }
  // A hook may move children away (a session object leaving for the surviving scene) or add new
  // ones; walk a snapshot and skip those no longer here.
  for (GameObject* child : ChildSnapshot()) {
    // Passes the member rather than `now`, since a hook may have changed the activity meanwhile.
    if (child->parent_ == this) child->RefreshActive(activeInHierarchy_);
  }
}

std::vector<GameObject*> GameObject::ChildSnapshot() const {
  std::vector<GameObject*> snapshot;
  snapshot.reserve(children_.size());
  for (const auto& child : children_) snapshot.push_back(child.get());
  return snapshot;
}

void GameObject::CallAwakeAndEnable() {
  // Indexed loops: a hook may add components or children while we walk.
  for (size_t i = 0; i < components_.size() && activeInHierarchy_; ++i) {
    Component& c = *components_[i];
    c.CallAwake();
    // Activity is checked again because the awake hook may have deactivated this object.
    if (c.enabled_ && activeInHierarchy_) c.SetActiveAndEnabled(true);
  }
}

// Components are disabled from the top down, but a node's own destroy calls come last, after its
// children have finished theirs.
void GameObject::CallDestroyHooks() {
  for (size_t i = 0; i < components_.size(); ++i) components_[i]->SetActiveAndEnabled(false);
  activeInHierarchy_ = false;
  for (GameObject* child : ChildSnapshot()) {
    if (child->parent_ == this) child->CallDestroyHooks();
  }
  for (size_t i = 0; i < components_.size(); ++i) components_[i]->CallDestroy();
}

void Destroy(GameObject& object) {
  if (object.pendingDestroy_ || object.isSceneRoot_) return;
  // Set before the refresh, so a disable hook that calls Destroy again returns early and one that
  // calls SetActive(true) has no effect.
  object.pendingDestroy_ = true;
  object.RefreshActive(false);
  if (Engine::HasCurrent()) Engine::Get().QueueDestroy(object);
}

Vec2 GameObject::AnchoredPositionAt(Vec2 canvasPoint) const {
  // Both points are brought into the parent's space, and their difference is added to the current
  // position. Under a parent scaled by 2, a target 40 canvas units to the right adds 20. A top
  // object uses the identity, as the scene root's space is the canvas.
  const Affine toParent = parent() ? parent()->LocalToCanvas().Inverse() : Affine{};
  const Vec2 pivot = toParent.Apply(CanvasPosition());
  return rect_.anchoredPosition + toParent.Apply(canvasPoint) - pivot;
}

}  // namespace engine
