// Text in the object's rectangle: DejaVu Sans (regular or bold) with emoji in colour, aligned,
// optionally word-wrapped to the rectangle's width and outlined. The text is rendered to a texture
// once per change of what it looks like (text, size, colour, wrap width, pixel scale).
#pragma once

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

  struct Fitted {
    std::string text;
    float fontSize = 0;
  };
  // The text and size drawn in a rectangle `width` wide (the label's own when fitWidth is off).
  Fitted FitTo(float width) const;

  // The size the text takes on the canvas, wrapped at `maxWidth` when wrapping is on and it is > 0.
  Vec2 PreferredSize(float maxWidth = 0) const;
  // The width of some text set in this label's font, in canvas units.
  float TextWidth(std::string_view sample) const;
  float LineHeight() const;

  void Draw(Painter& painter, const Affine& toCanvas, const Rect& localRect, float alpha) override;

 private:
  // The style for a pixel scale (pixels per canvas unit) and a wrap width in canvas units.
  TextStyle StyleAt(float pixelScale, float wrapWidth, Color fill) const;
  float WidthAt(std::string_view sample, float size) const;

  // The last fit, kept while text, size and width stay the same.
  mutable Fitted fitted_;
  mutable std::string fittedFrom_;
  mutable float fittedSize_ = -1;
  mutable float fittedWidth_ = -1;
};

}  // namespace engine
