// Rows of a scrolling list rebuilt from scratch: the list's content sized to the rows, each row
// a tinted strip with cells of text placed by their left edge.
#pragma once

#include <string>
#include <vector>

#include "engine/GameObject.h"
#include "engine/Label.h"
#include "engine/ScrollArea.h"

namespace menu {

struct RowCell {
  std::string name;
  std::string text;
  float fontSize = 40;
  float left = 0;  // from the row's left edge
  float width = 200;
  float y = 0;  // from the row's middle
  engine::HAlign align = engine::HAlign::Left;
};

class ScrollRows {
 public:
  ScrollRows(engine::ScrollArea* list, float rowHeight) : list_(list), rowHeight_(rowHeight) {}

  // Drops the old rows and sizes the content for `count`; false when there is no list.
  bool Reset(size_t count);
  engine::GameObject& AddRow(size_t index, engine::Color tint);
  engine::Label& AddCell(engine::GameObject& row, const RowCell& cell) const;
  // Scrolls so that row `index` shows, counted from the top.
  void ShowRow(size_t index) const;

 private:
  engine::ScrollArea* list_;
  float rowHeight_;
  std::vector<engine::GameObject*> rows_;
};

}  // namespace menu
