// Label drawing and measuring through the text rasteriser.
#include "engine/Label.h"

#include <algorithm>
#include <cmath>
#include <limits>

#include "engine/Engine.h"
#include "engine/Painter.h"
#include "engine/TextRasterizer.h"
#include "engine/Utf8.h"

namespace engine {

namespace {

// Sizes closer than this are the same size once rounded to pixels.
constexpr float kSizeStep = 0.5f;
// Glyph widths round up at small pixel sizes: a word measured to fit the line exactly could
// still be broken where the window draws few pixels per canvas unit.
constexpr float kWordRoom = 0.94f;

}  // namespace

void Label::SetTextScale(float scale) { Engine::Get().textScale = scale; }

// Without a current engine the scale is 1, so this can be asked before one exists.
float Label::TextScale() { return Engine::HasCurrent() ? Engine::Get().textScale : 1; }

// The sizes are in canvas units and pixelScale turns them into pixels. Measuring passes 1 to stay
// in canvas units; Draw passes the painter's scale.
TextStyle Label::StyleAt(float pixelScale, float wrapWidth, Color fill, float size) const {
  TextStyle style;
  style.text = text;
  style.pixelSize = static_cast<int>(std::lround(size * pixelScale));
  style.bold = bold;
  // Opacity is left out of the style, so a label that fades keeps asking for the same texture;
  // Draw applies the alpha to the quad.
  style.color = fill.WithAlpha(255);
  style.outlineColor = outlineColor;
  // A thin outline keeps at least one pixel: a width of 0.4 at scale 1 would otherwise round to 0
  // and vanish.
  style.outlinePixels =
      outlineWidth > 0 ? std::max(1, static_cast<int>(std::lround(outlineWidth * pixelScale))) : 0;
  // Zero stands for no wrapping, so a tiny positive width is raised to 1 rather than rounded into
  // switching the wrapping off.
  style.wrapWidth = wrap && wrapWidth > 0
                        ? std::max(1, static_cast<int>(std::lround(wrapWidth * pixelScale)))
                        : 0;
  style.align = alignment.horizontal;
  return style;
}

Vec2 Label::PreferredSize(float maxWidth) const { return SizeAt(ScaledSize(), maxWidth); }

Vec2 Label::SizeAt(float size, float wrapWidth) const {
  const auto measured = TextRasterizer::Measure(StyleAt(1, wrapWidth, color, size));
  return {static_cast<float>(measured.width), static_cast<float>(measured.height)};
}

float Label::TextWidth(std::string_view sample) const { return WidthAt(sample, ScaledSize()); }

float Label::WidthAt(std::string_view sample, float size) const {
  TextStyle style = StyleAt(1, 0, color, size);
  style.text = sample;
  style.pixelSize = std::max(1, style.pixelSize);
  style.outlinePixels = 0;
  return static_cast<float>(TextRasterizer::Measure(style).width);
}

Label::Fitted Label::FitTo(float width) const {
  return FitIn({width, std::numeric_limits<float>::infinity()});
}

// The fields are compared with those of the last fit instead of being watched, so a change to any
// of them makes the next FitIn work the fit out again.
bool Label::FitIsFor(Vec2 box) const {
  const FitKey& key = fittedFrom_;
  return key.text == text && key.fontSize == fontSize && key.box == box &&
         key.scale == TextScale() && key.wrap == wrap && key.bold == bold &&
         key.fitWidth == fitWidth;
}

Label::Fitted Label::FitIn(Vec2 box) const {
  if (FitIsFor(box)) return fitted_;
  // The key is stored before the work, so every return below must also assign fitted_; one that
  // did not would leave an old result under the new key.
  fittedFrom_ = {text, fontSize, box, TextScale(), wrap, bold, fitWidth};
  const bool oneFittedLine = fitWidth && !wrap;
  if (text.empty()) return fitted_ = {text, ScaledSize()};
  // Text enlarged beyond its own font size is first shrunk whole. If even the smallest size does
  // not fit, a single fitted line is cut and other text stays uncut at that size.
  if (ScaledSize() > fontSize) {
    if (auto shrunk = ShrinkInto(box)) return fitted_ = *shrunk;
    if (oneFittedLine) return fitted_ = FitLine(box.x);
    return fitted_ = {text, fontSize * kSmallestFit};
  }
  if (oneFittedLine) return fitted_ = FitLine(box.x);
  return fitted_ = {text, ScaledSize()};
}

Label::Fitted Label::FitLine(float width) const {
  const float size = ScaledSize();
  const float smallest = fontSize * kSmallestFit;
  const float natural = WidthAt(text, size);
  if (natural <= width) return {text, size};
  if (WidthAt(text, smallest) <= width)
    return {text, std::max(smallest, std::floor(size * width / natural))};
  // Whole code points are dropped from the end until the rest and its ellipsis fit.
  std::string cut = text;
  while (!cut.empty()) {
    cut.resize(utf8::PreviousBoundary(cut, cut.size()));
    if (WidthAt(cut + "…", smallest) <= width) break;
  }
  // In a width too narrow even for the ellipsis, the loop ends with nothing left of the text and
  // the ellipsis is returned alone.
  return {cut + "…", smallest};
}

float Label::WidestWord(float size) const {
  float widest = 0;
  size_t start = 0;
  while (start < text.size()) {
    // The last word has no separator after it, so the search's npos is brought down to the text's
    // length. Two separators in a row give an empty word, which is harmless to the maximum.
    const size_t end = std::min(text.find_first_of(" \n", start), text.size());
    widest = std::max(widest, WidthAt(std::string_view(text).substr(start, end - start), size));
    start = end + 1;
  }
  return widest;
}

std::optional<Label::Fitted> Label::ShrinkInto(Vec2 box) const {
  const auto fits = [&](float size) {
    const Vec2 needed = SizeAt(size, box.x);
    return needed.x <= box.x && needed.y <= box.y &&
           (!wrap || WidestWord(size) <= box.x * kWordRoom);
  };
  // From here on the lower bound fits and the upper one does not; the two tests below establish
  // this before the halving relies on it. Between 20 and 40 it takes six halvings to bring the gap
  // under half a unit, and the lower bound is returned because it is the one known to fit.
  float fitting = fontSize * kSmallestFit, tooLarge = ScaledSize();
  if (fits(tooLarge)) return Fitted{text, tooLarge};
  if (!fits(fitting)) return std::nullopt;
  while (tooLarge - fitting > kSizeStep) {
    const float middle = (fitting + tooLarge) / 2;
    (fits(middle) ? fitting : tooLarge) = middle;
  }
  return Fitted{text, fitting};
}

float Label::LineHeight() const {
  return static_cast<float>(TextRasterizer::LineHeight(StyleAt(1, 0, color, ScaledSize())));
}

Rect Label::Aligned(Vec2 size, const Rect& localRect) const {
  // The slack is negative when the text is larger than the rectangle: 120 wide in 100 and centred,
  // it starts 10 to the left and sticks out equally on both sides.
  const float slackX = localRect.width - size.x, slackY = localRect.height - size.y;
  const float x = localRect.x + (alignment.horizontal == HAlign::Left     ? 0
                                 : alignment.horizontal == HAlign::Center ? slackX / 2
                                                                          : slackX);
  const float y = localRect.y + (alignment.vertical == VAlign::Bottom   ? 0
                                 : alignment.vertical == VAlign::Middle ? slackY / 2
                                                                        : slackY);
  return {x, y, size.x, size.y};
}

TextStyle Label::DrawnStyle(const Rect& localRect) const {
  const Fitted fit = FitIn(localRect.Size());
  TextStyle style = StyleAt(1, localRect.width, color, fit.fontSize);
  style.text = fit.text;
  return style;
}

Rect Label::TextRect(const Rect& localRect) const {
  const auto measured = TextRasterizer::Measure(DrawnStyle(localRect));
  return Aligned({static_cast<float>(measured.width), static_cast<float>(measured.height)},
                 localRect);
}

void Label::Draw(Painter& painter, const Affine& toCanvas, const Rect& localRect, float alpha) {
  const Color fill = DrawColor(alpha);
  if (text.empty() || fill.a == 0) return;
  const float scale = painter.PixelScale();
  // The fit is made in canvas units, before the pixel scale comes in, so the window's resolution
  // does not decide where a text is cut.
  const Fitted fit = FitIn(localRect.Size());
  TextStyle style = StyleAt(scale, localRect.width, fill, fit.fontSize);
  style.text = fit.text;
  const Painter::Texture* texture = painter.TextTexture(style);
  if (!texture) return;
  // The texture is measured in pixels, so its size is divided back into canvas units: 300 pixels
  // at scale 1.5 cover 200 units.
  const Rect placed = Aligned({texture->width / scale, texture->height / scale}, localRect);
  // The colour is in the texture; only the opacity is left to apply.
  painter.DrawQuad(texture, toCanvas, placed, placed, Color{255, 255, 255, fill.a});
}

}  // namespace engine
