// The objects the keyboard's focus ring walks: every button, toggle and text field that a tap
// could press now, in reading order. "A tap could press it" is asked of the same draw list the
// pointer uses: active, interactable, and the topmost thing at its centre is itself or a part of
// it; so what lies under an open panel, or is hidden, faded out or disabled, is left out. An item
// of a scroll list counts when the list itself can be tapped, since focusing it scrolls it in; the
// list's items take the list's place in the order, so scrolling never reorders the screen.
#pragma once

#include <vector>

#include "engine/Geometry.h"

namespace engine {

class DrawList;
class GameObject;
class SceneManager;
class ScrollArea;
class Selectable;

// Rows from top to bottom, each row from left to right: an item joins the row above when its
// vertical centre lies within the first item of that row. Returns indices into `rects` (canvas
// space, y up).
std::vector<size_t> ReadingOrder(const std::vector<Rect>& rects);

// The scroll area whose content holds `object`, or nullptr.
ScrollArea* EnclosingScrollArea(const GameObject& object);

// Whether a tap at the centre of `selectable` would press it, in the frame `drawList` shows.
bool TapReaches(const Selectable& selectable, const DrawList& drawList);

// Every selectable of the loaded scenes a tap could press now, in reading order.
std::vector<Selectable*> FocusOrder(const SceneManager& scenes);

}  // namespace engine
