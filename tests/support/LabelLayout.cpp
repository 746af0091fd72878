#include "support/LabelLayout.h"

#include <fmt/format.h>

#include <algorithm>
#include <array>
#include <cmath>
#include <optional>
#include <utility>

#include "engine/DrawList.h"
#include "engine/GameObject.h"
#include "engine/Image.h"
#include "engine/Label.h"
#include "engine/TextRasterizer.h"

namespace testsupport {

namespace {

// Text measured at the canvas scale may differ from the drawn pixels by a rounding.
constexpr float kSlack = 2;
// Half-transparent or more hides what lies under it.
constexpr uint8_t kCovering = 128;

using Quad = std::array<engine::Vec2, 4>;

struct SeenText {
  std::string path;
  Quad corners;       // of the glyphs' bounds
  engine::Rect area;  // the corners' bounds, clipped
  size_t drawn;       // place in the draw order
};

struct Cover {
  engine::Rect area;
  size_t drawn;
};

// A picture smaller than a text that crosses it is an icon in the text's way; a larger one is
// what the text is written on.
struct Icon {
  std::string path;
  Quad corners;
  engine::Rect area;
  size_t drawn;
};

float Area(const engine::Rect& r) { return r.width * r.height; }

Quad Corners(const engine::Affine& toCanvas, const engine::Rect& local) {
  return {toCanvas.Apply(local.Min()), toCanvas.Apply({local.Max().x, local.y}),
          toCanvas.Apply(local.Max()), toCanvas.Apply({local.x, local.Max().y})};
}

engine::Rect Bounds(const Quad& quad) {
  engine::Vec2 low = quad[0], high = quad[0];
  for (const engine::Vec2 corner : quad) {
    low = {std::min(low.x, corner.x), std::min(low.y, corner.y)};
    high = {std::max(high.x, corner.x), std::max(high.y, corner.y)};
  }
  return {low.x, low.y, high.x - low.x, high.y - low.y};
}

engine::Rect Intersection(const engine::Rect& a, const engine::Rect& b) {
  const float left = std::max(a.x, b.x), bottom = std::max(a.y, b.y);
  const float right = std::min(a.Max().x, b.Max().x), top = std::min(a.Max().y, b.Max().y);
  return {left, bottom, std::max(0.0f, right - left), std::max(0.0f, top - bottom)};
}

bool Contains(const engine::Rect& outer, const engine::Rect& inner) {
  return inner.x >= outer.x && inner.y >= outer.y && inner.Max().x <= outer.Max().x &&
         inner.Max().y <= outer.Max().y;
}

// How far the quads overlap along `axis`.
float OverlapAlong(const Quad& a, const Quad& b, engine::Vec2 axis) {
  const auto span = [axis](const Quad& quad) {
    float low = quad[0].x * axis.x + quad[0].y * axis.y, high = low;
    for (const engine::Vec2 p : quad) {
      const float along = p.x * axis.x + p.y * axis.y;
      low = std::min(low, along), high = std::max(high, along);
    }
    return std::pair{low, high};
  };
  const auto [lowA, highA] = span(a);
  const auto [lowB, highB] = span(b);
  return std::min(highA, highB) - std::max(lowA, lowB);
}

// Two rectangles, turned or not, overlap by more than the slack on every separating axis.
bool Overlap(const Quad& a, const Quad& b) {
  for (const Quad* quad : {&a, &b}) {
    for (size_t edge = 0; edge < 2; ++edge) {
      const engine::Vec2 side = (*quad)[edge + 1] - (*quad)[edge];
      const float length = std::hypot(side.x, side.y);
      if (length <= 0) return false;
      if (OverlapAlong(a, b, {-side.y / length, side.x / length}) <= kSlack) return false;
    }
  }
  return true;
}

// The part of the text rectangle its glyphs cover: lines touching in the room above capitals or
// below the baseline do not make letters meet.
engine::Rect Ink(const engine::Label& label, const engine::Rect& box, const engine::Rect& text) {
  const engine::Bitmap drawn = engine::TextRasterizer::Render(label.DrawnStyle(box));
  int left = drawn.width, right = -1, top = drawn.height, bottom = -1;
  for (int y = 0; y < drawn.height; ++y) {
    for (int x = 0; x < drawn.width; ++x) {
      if (drawn.At(x, y) >> 24 == 0) continue;
      left = std::min(left, x), right = std::max(right, x);
      top = std::min(top, y), bottom = std::max(bottom, y);
    }
  }
  if (right < 0) return text;
  // Bitmap rows run down from the top, the canvas up from the bottom.
  return {text.x + static_cast<float>(left), text.y + static_cast<float>(drawn.height - 1 - bottom),
          static_cast<float>(right - left + 1), static_cast<float>(bottom - top + 1)};
}

// Where the item can be seen on the canvas; nothing when it is clipped away.
std::optional<engine::Rect> Visible(const engine::DrawItem& item, const Quad& corners) {
  engine::Rect area = Bounds(corners);
  if (item.clip) area = Intersection(area, *item.clip);
  if (area.width <= 0 || area.height <= 0) return std::nullopt;
  return area;
}

// What can be seen of the corners: inside a scroll area only its visible part.
Quad SeenCorners(const engine::DrawItem& item, const Quad& corners, const engine::Rect& area) {
  if (!item.clip) return corners;
  return {area.Min(), engine::Vec2{area.Max().x, area.y}, area.Max(),
          engine::Vec2{area.x, area.Max().y}};
}

class Checker {
 public:
  void Label(const engine::DrawItem& item, const engine::Label& label) {
    const std::string path = label.gameObject().Path();
    const engine::Rect box = item.localRect;
    const engine::Rect text = label.TextRect(box);
    if (text.width > box.width + kSlack || text.height > box.height + kSlack) {
      problems.push_back(fmt::format("{} \"{}\": text {:.0f} x {:.0f} in a box {:.0f} x {:.0f}",
                                     path, label.text, text.width, text.height, box.width,
                                     box.height));
    }
    const Quad drawn = Corners(item.toCanvas, Ink(label, box, text));
    const std::optional<engine::Rect> area = Visible(item, drawn);
    if (!area) return;
    const Quad corners = SeenCorners(item, drawn, *area);
    for (const SeenText& other : seen_) {
      if (Overlap(other.corners, corners) && !Hidden(other.drawn, other.area, *area))
        problems.push_back(fmt::format("{} \"{}\" overlaps {}", path, label.text, other.path));
    }
    for (const Icon& icon : icons_) {
      if (Area(icon.area) < Area(*area) && Overlap(icon.corners, corners) &&
          !Hidden(icon.drawn, icon.area, *area))
        problems.push_back(fmt::format("{} \"{}\" runs over {}", path, label.text, icon.path));
    }
    seen_.push_back({path, corners, *area, drawn_++});
  }

  void Picture(const engine::DrawItem& item) {
    if (item.graphic->DrawColor(item.alpha).a < kCovering) return;
    const Quad drawn = Corners(item.toCanvas, item.localRect);
    const std::optional<engine::Rect> area = Visible(item, drawn);
    if (!area) return;
    const Quad corners = SeenCorners(item, drawn, *area);
    const std::string path = item.graphic->gameObject().Path();
    for (const SeenText& text : seen_) {
      if (Area(*area) < Area(text.area) && Overlap(corners, text.corners) &&
          !Hidden(text.drawn, text.area, *area))
        problems.push_back(fmt::format("{} covers part of {}", path, text.path));
    }
    std::erase_if(icons_, [&](const Icon& icon) { return Contains(*area, icon.area); });
    icons_.push_back({path, corners, *area, drawn_});
    std::erase_if(seen_, [&](const SeenText& text) { return Contains(*area, text.area); });
    covers_.push_back({*area, drawn_++});
  }

  std::vector<std::string> problems;

 private:
  // Whether what two things share is under a cover drawn after the earlier one.
  bool Hidden(size_t earlierDrawn, const engine::Rect& earlier, const engine::Rect& later) const {
    const engine::Rect common = Intersection(earlier, later);
    return std::ranges::any_of(covers_, [&](const Cover& cover) {
      return cover.drawn > earlierDrawn && Contains(cover.area, common);
    });
  }

  std::vector<SeenText> seen_;
  std::vector<Cover> covers_;
  std::vector<Icon> icons_;
  size_t drawn_ = 0;
};

}  // namespace

std::vector<std::string> LabelLayoutProblems(const engine::SceneManager& scenes) {
  engine::DrawList list;
  list.Build(scenes);
  Checker checker;
  for (const engine::DrawItem& item : list.Items()) {
    if (item.alpha <= 0) continue;
    if (const auto* label = dynamic_cast<const engine::Label*>(item.graphic)) {
      if (!label->text.empty() && label->DrawColor(item.alpha).a > 0) checker.Label(item, *label);
    } else if (dynamic_cast<const engine::Image*>(item.graphic)) {
      checker.Picture(item);
    }
  }
  return std::move(checker.problems);
}

}  // namespace testsupport
