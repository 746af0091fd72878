// Walks the object trees once, carrying transforms, opacity and clips down.
#include "engine/DrawList.h"

#include <algorithm>

#include "engine/CanvasGroup.h"
#include "engine/ClipRect.h"
#include "engine/GameObject.h"
#include "engine/Graphic.h"
#include "engine/SceneManager.h"

namespace engine {

namespace {

// Rectangles that don't meet give a zero size instead of a negative one: spans 0 to 10 and 20 to
// 30 have left 20 and right 10, so the width is 0. Visit relies on this to drop an empty clip.
Rect Intersect(const Rect& a, const Rect& b) {
  const float left = std::max(a.x, b.x), bottom = std::max(a.y, b.y);
  const float right = std::min(a.x + a.width, b.x + b.width),
              top = std::min(a.y + a.height, b.y + b.height);
  return {left, bottom, std::max(0.0f, right - left), std::max(0.0f, top - bottom)};
}

}  // namespace

// Starts from nothing each time. The items keep plain pointers to graphics, so the list has to be
// built again after objects are destroyed. The canvas root only supplies the starting rectangle;
// graphics on the root itself are not listed.
void DrawList::Build(const SceneManager& scenes) {
  items_.clear();
  for (const Scene* scene : scenes.LoadedScenes()) {
    const GameObject& root = scene->canvas();
    if (!root.activeInHierarchy()) continue;
    const Inherited top{{}, root.LocalRect(), 1, true, std::nullopt};
    for (const auto& child : root.Children()) Visit(*child, top);
  }
}

size_t DrawList::TopmostIndexAt(Vec2 canvasPosition) const {
  for (size_t i = items_.size(); i-- > 0;) {
    const DrawItem& item = items_[i];
    if (!item.graphic->raycastTarget || !item.blocksRaycasts) continue;
    if (item.clip && !item.clip->Contains(canvasPosition)) continue;
    const Affine& m = item.toCanvas;
    if (m.a * m.d - m.b * m.c == 0) continue;  // scaled to nothing
    // The point is brought back into the item's own space, so rotated or scaled graphics are
    // tested against their true shape rather than a bounding box.
    if (item.localRect.Contains(m.Inverse().Apply(canvasPosition))) return i;
  }
  return items_.size();
}

GameObject* DrawList::TopmostAt(Vec2 canvasPosition) const {
  const size_t index = TopmostIndexAt(canvasPosition);
  return index < items_.size() ? &items_[index].graphic->gameObject() : nullptr;
}

// Looks from the topmost hit upwards for anything belonging to the object. With its graphics at
// indexes 3 and 7, a hit at 5 doesn't cover it, because 7 is drawn above; a hit at 8 does. Where
// nothing catches the pointer, nothing covers.
bool DrawList::CoversAt(const GameObject& object, Vec2 canvasPosition) const {
  const size_t hit = TopmostIndexAt(canvasPosition);
  if (hit == items_.size()) return false;
  for (size_t i = hit; i < items_.size(); ++i) {
    if (items_[i].graphic->gameObject().IsWithin(object)) return false;
  }
  return true;
}

void DrawList::Visit(const GameObject& object, const Inherited& parent) {
  if (!object.activeInHierarchy()) return;
  Inherited here = parent;
  here.toCanvas = parent.toCanvas * object.rect().LocalToParent(parent.rect);
  here.rect = object.rect().LocalRect(parent.rect);
  bool clipsChildren = false;
  // A pass of its own before the graphics, so a canvas group also affects graphics that come
  // before it on the same object. Opacities multiply: 0.5 inside 0.5 gives 0.25.
  for (const auto& component : object.Components()) {
    if (!component->isActiveAndEnabled()) continue;
    if (const auto* group = dynamic_cast<const CanvasGroup*>(component.get())) {
      here.alpha *= std::clamp(group->alpha, 0.0f, 1.0f);
      here.blocksRaycasts = here.blocksRaycasts && group->blocksRaycasts;
    } else if (dynamic_cast<const ClipRect*>(component.get())) {
      clipsChildren = true;
    }
  }
  for (const auto& component : object.Components()) {
    if (!component->isActiveAndEnabled()) continue;
    if (auto* graphic = dynamic_cast<Graphic*>(component.get())) {
      items_.push_back(
          {graphic, here.toCanvas, here.rect, here.alpha, here.blocksRaycasts, here.clip});
    }
  }
  // Applied after the object's own graphics were listed, so they keep the parent's clip and only
  // the children are cut. Nested clips can only shrink.
  if (clipsChildren) {
    const Rect bounds = object.CanvasBounds();
    here.clip = here.clip ? Intersect(*here.clip, bounds) : bounds;
    // Nothing of an empty clip can be seen or hit.
    if (here.clip->width <= 0 || here.clip->height <= 0) return;
  }
  for (const auto& child : object.Children()) Visit(*child, here);
}

}  // namespace engine
