// Text in the object's rectangle: DejaVu Sans (regular or bold) with emoji in colour, aligned,
// optionally word-wrapped to the rectangle's width and outlined. The text is rendered to a texture
// once per change of what it looks like (text, size, colour, wrap width, pixel scale). Every label
// is drawn at its size times the text scale, the large-text setting.
#pragma once

#include <optional>
#include <string>
#include <string_view>

#include "engine/Graphic.h"
#include "engine/TextStyle.h"

namespace engine {

class Label : public Graphic {
 public:
  Label() = default;
  explicit Label(std::string initialText, float size = 40)
      : text(std::move(initialText)), fontSize(size) {}

  std::string text;     // UTF-8; "\n" breaks lines
  float fontSize = 40;  // canvas units
  TextAlignment alignment;
  bool wrap = false;
  bool bold = false;
  Color outlineColor{0, 0, 0, 255};
  float outlineWidth = 0;  // canvas units; 0 for none
  // One line that must stay inside the rectangle: too wide, it is set smaller, down to
  // kSmallestFit of fontSize, and what still does not fit ends in an ellipsis.
  bool fitWidth = false;
  static constexpr float kSmallestFit = 0.6f;

  // Sizes are multiplied by the text scale. Enlarged text that would spill out of its rectangle
  // is set smaller (down to kSmallestFit of fontSize) until it fits, wrapped if the label wraps,
  // so a larger text never overlaps what lies beside it; a fitted line that still does not fit
  // ends in an ellipsis.
  static constexpr float kLargeTextScale = 1.25f;
  // The current engine's; 1 with no engine.
  static void SetTextScale(float scale);
  static float TextScale();

  struct Fitted {
    std::string text;
    float fontSize = 0;  // canvas units, as drawn
  };
  // The text and size drawn in a rectangle `width` wide (the label's own when fitWidth is off).
  Fitted FitTo(float width) const;
  // The text and size drawn in a rectangle of `box`.
  Fitted FitIn(Vec2 box) const;
  // The text as drawn in `localRect`, at one pixel per canvas unit.
  TextStyle DrawnStyle(const Rect& localRect) const;
  // Where the drawn text lies inside `localRect`, as aligned, in canvas units.
  Rect TextRect(const Rect& localRect) const;

  // The size the text takes on the canvas, wrapped at `maxWidth` when wrapping is on and it is > 0.
  Vec2 PreferredSize(float maxWidth = 0) const;
  // The width of some text set in this label's font, in canvas units.
  float TextWidth(std::string_view sample) const;
  float LineHeight() const;

  void Draw(Painter& painter, const Affine& toCanvas, const Rect& localRect, float alpha) override;

 private:
  // The style for a pixel scale (pixels per canvas unit), a wrap width and a size in canvas units.
  TextStyle StyleAt(float pixelScale, float wrapWidth, Color fill, float size) const;
  float ScaledSize() const { return fontSize * TextScale(); }
  float WidthAt(std::string_view sample, float size) const;
  Vec2 SizeAt(float size, float wrapWidth) const;
  Fitted FitLine(float width) const;
  // The largest size from kSmallestFit of fontSize up to the scaled size that fits the box,
  // wrapping between words only: a word is never broken to make room.
  std::optional<Fitted> ShrinkInto(Vec2 box) const;
  float WidestWord(float size) const;
  // Places text of `size` in `localRect` by the alignment.
  Rect Aligned(Vec2 size, const Rect& localRect) const;

  // The last fit, kept while what it depends on stays the same.
  struct FitKey {
    std::string text;
    float fontSize = -1;
    Vec2 box{-1, -1};
    float scale = -1;
    bool wrap = false;
    bool bold = false;
    bool fitWidth = false;
  };
  bool FitIsFor(Vec2 box) const;
  mutable Fitted fitted_;
  mutable FitKey fittedFrom_;
};

}  // namespace engine
