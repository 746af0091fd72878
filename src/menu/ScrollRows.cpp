// Building and scrolling the rows of a list.
#include "menu/ScrollRows.h"

#include <algorithm>

#include "engine/Image.h"

namespace menu {

namespace {

// Taken off each strip's height but not off the spacing between strips: with a row height of 100,
// strips are 90 tall and start 100 apart.
constexpr float kRowGap = 10;
constexpr engine::Color kInk = engine::Color::Rgb(0x2b2d42);

}  // namespace

// The old rows go even when there is no list, so a false result leaves rows_ empty.
bool ScrollRows::Reset(size_t count) {
  for (engine::GameObject* row : rows_) {
    // The old row gives up its name first, so while it still exists it cannot be mistaken for a
    // new row called the same.
    row->SetName("");
    engine::Destroy(*row);
  }
  rows_.clear();
  if (!list_ || !list_->content) return false;
  const float width = list_->gameObject().rect().sizeDelta.x;
  list_->content->rect().Place({0.5f, 1}, {0, 0}, {width, rowHeight_ * static_cast<float>(count)});
  list_->SetNormalizedPosition({0, 1});
  return true;
}

// Needs a Reset that returned true, since the list and its content are used unchecked. Rows are
// placed by index, so adding them out of order still puts them right.
engine::GameObject& ScrollRows::AddRow(size_t index, engine::Color tint) {
  const float width = list_->gameObject().rect().sizeDelta.x;
  engine::GameObject& row = list_->content->AddChild("Row" + std::to_string(index));
  // Place pins the pivot to the anchor: the row's top edge sits at its offset from the top.
  row.rect().Place({0.5f, 1}, {0, -rowHeight_ * static_cast<float>(index)},
                   {width, rowHeight_ - kRowGap});
  row.AddComponent<engine::Image>().color = tint;
  rows_.push_back(&row);
  return row;
}

engine::Label& ScrollRows::AddCell(engine::GameObject& row, const RowCell& cell) const {
  engine::GameObject& object = row.AddChild(cell.name);
  object.rect().Place({0, 0.5f}, {cell.left, cell.y}, {cell.width, rowHeight_ / 2});
  auto& label = object.AddComponent<engine::Label>(cell.text, cell.fontSize);
  label.raycastTarget = false;
  label.color = kInk;
  label.fitWidth = true;
  label.alignment.horizontal = cell.align;
  return label;
}

void ScrollRows::ShowRow(size_t index) const {
  // Also covers a missing list, because no row can be added without one.
  if (rows_.empty()) return;
  // Position 1 is the top and 0 the bottom. With five rows last is 4, so index 1 gives 0.75, and
  // an index past the end stays at 0. Counting at least two rows keeps a single row from dividing
  // by zero.
  const float last = static_cast<float>(std::max<size_t>(rows_.size(), 2) - 1);
  list_->SetNormalizedPosition({0, 1 - std::min(static_cast<float>(index) / last, 1.0f)});
}

}  // namespace menu
