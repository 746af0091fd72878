// Which selectables a tap reaches, and the reading order of their rectangles.
#include "engine/FocusOrder.h"

#include <algorithm>
#include <numeric>

#include "engine/DrawList.h"
#include "engine/EventSystem.h"
#include "engine/GameObject.h"
#include "engine/Scene.h"
#include "engine/SceneManager.h"
#include "engine/ScrollArea.h"
#include "engine/Selectable.h"

namespace engine {

namespace {

float CentreY(const Rect& rect) { return rect.y + rect.height / 2; }
float Top(const Rect& rect) { return rect.y + rect.height; }

// The selectable a tap on `hit` presses: the nearest enabled one on it or above it.
const Selectable* PressedBy(const GameObject* hit) {
  // A tap often lands on a child, such as a label inside a button, so the search climbs until it
  // meets a selectable. A disabled one is passed over and an enabled one further up is taken
  // instead. A null `hit` skips the loop and gives nullptr.
  for (; hit; hit = hit->parent()) {
    for (const auto& component : hit->Components()) {
      const auto* selectable = dynamic_cast<const Selectable*>(component.get());
      if (selectable && selectable->isActiveAndEnabled()) return selectable;
    }
  }
  return nullptr;
}

// A list's items take the list's place in the order, in their own reading order among themselves,
// so scrolling the list never reorders the screen.
std::vector<Selectable*> InReadingOrder(const std::vector<Selectable*>& selectables) {
  std::vector<const ScrollArea*> lists;
  std::vector<std::vector<Selectable*>> units;
  std::vector<Rect> rects;
  for (Selectable* s : selectables) {
    const ScrollArea* list = EnclosingScrollArea(s->gameObject());
    const auto known = std::ranges::find(lists, list);
    // `lists`, `units` and `rects` share one index per unit. A selectable outside a list stores a
    // null in `lists`, so `find` can match an earlier null; testing `list` first keeps such items
    // in units of their own.
    if (list && known != lists.end()) {
      units[static_cast<size_t>(known - lists.begin())].push_back(s);
      continue;
    }
    lists.push_back(list);
    units.push_back({s});
    // A list is placed by its own object's rectangle, not by its items', which move as it scrolls.
    rects.push_back((list ? list->gameObject() : s->gameObject()).CanvasBounds());
  }
  std::vector<Selectable*> ordered;
  for (size_t unit : ReadingOrder(rects)) {
    std::vector<Rect> itemRects;
    for (const Selectable* item : units[unit])
      itemRects.push_back(item->gameObject().CanvasBounds());
    for (size_t item : ReadingOrder(itemRects)) ordered.push_back(units[unit][item]);
  }
  return ordered;
}

}  // namespace

std::vector<size_t> ReadingOrder(const std::vector<Rect>& rects) {
  std::vector<size_t> byTop(rects.size());
  std::iota(byTop.begin(), byTop.end(), 0);
  // Stable, so equal tops keep their input order.
  std::stable_sort(byTop.begin(), byTop.end(),
                   [&](size_t a, size_t b) { return Top(rects[a]) > Top(rects[b]); });
  // Each row, found from its first (highest) item, is then put in order from left to right.
  for (size_t start = 0; start < byTop.size();) {
    const Rect& first = rects[byTop[start]];
    // A row always takes its first item, so `start` advances even for odd rectangles. With y up,
    // take A at x 200, y 80, height 20 and B at x 0, y 75, height 20. B's centre, 85, is not below
    // A's bottom, 80, so they share a row and sort as B, A. An item with its centre at 70 starts
    // the next row.
    size_t end = start + 1;
    while (end < byTop.size() && CentreY(rects[byTop[end]]) >= first.y) ++end;
    std::stable_sort(byTop.begin() + static_cast<std::ptrdiff_t>(start),
                     byTop.begin() + static_cast<std::ptrdiff_t>(end),
                     [&](size_t a, size_t b) { return rects[a].x < rects[b].x; });
    start = end;
  }
  return byTop;
}

ScrollArea* EnclosingScrollArea(const GameObject& object) {
  // `below` trails one step behind the object being checked, so an area counts only when the climb
  // arrives through its `content`. A sibling of the content, though under the same area, is not in
  // the list. The nearest match wins.
  for (const GameObject* below = &object; below->parent(); below = below->parent()) {
    auto* area = below->parent()->GetComponent<ScrollArea>();
    if (area && area->isActiveAndEnabled() && area->content == below) return area;
  }
  return nullptr;
}

bool TapReaches(const Selectable& selectable, const DrawList& drawList) {
  if (!selectable.isActiveAndEnabled() || !selectable.IsInteractable()) return false;
  const GameObject& object = selectable.gameObject();
  // Comparing with the pressed selectable rejects one whose centre is covered, even by another
  // selectable nested inside it.
  if (PressedBy(drawList.TopmostAt(EventSystem::CanvasCenter(object))) == &selectable) return true;
  const ScrollArea* list = EnclosingScrollArea(object);
  if (!list) return false;
  const GameObject& view = list->gameObject();
  // An item scrolled out of sight fails the test at its own centre, so the list's centre is tried
  // instead; a hit on anything within the list will do.
  const GameObject* hit = drawList.TopmostAt(EventSystem::CanvasCenter(view));
  return hit && hit->IsWithin(view);
}

std::vector<Selectable*> FocusOrder(const SceneManager& scenes) {
  DrawList drawList;
  // The list must be built before TapReaches queries it below.
  drawList.Build(scenes);
  std::vector<Selectable*> all;
  for (const Scene* scene : scenes.LoadedScenes()) scene->canvas().CollectComponentsInChildren(all);
  std::erase_if(all, [&](const Selectable* s) { return !TapReaches(*s, drawList); });
  return InReadingOrder(all);
}

}  // namespace engine
