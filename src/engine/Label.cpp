// Label drawing and measuring through the text rasteriser.
#include "engine/Label.h"

#include <algorithm>
#include <cmath>

#include "engine/Painter.h"
#include "engine/TextRasterizer.h"
#include "engine/Utf8.h"

namespace engine {

TextStyle Label::StyleAt(float pixelScale, float wrapWidth, Color fill) const {
  TextStyle style;
  style.text = text;
  style.pixelSize = static_cast<int>(std::lround(fontSize * pixelScale));
  style.bold = bold;
  style.color = fill.WithAlpha(255);
  style.outlineColor = outlineColor;
  style.outlinePixels =
      outlineWidth > 0 ? std::max(1, static_cast<int>(std::lround(outlineWidth * pixelScale))) : 0;
  style.wrapWidth = wrap && wrapWidth > 0
                        ? std::max(1, static_cast<int>(std::lround(wrapWidth * pixelScale)))
                        : 0;
  style.align = alignment.horizontal;
  return style;
}

Vec2 Label::PreferredSize(float maxWidth) const {
  const auto size = TextRasterizer::Measure(StyleAt(1, maxWidth, color));
  return {static_cast<float>(size.width), static_cast<float>(size.height)};
}

float Label::TextWidth(std::string_view sample) const { return WidthAt(sample, fontSize); }

float Label::WidthAt(std::string_view sample, float size) const {
  TextStyle style = StyleAt(1, 0, color);
  style.text = sample;
  style.pixelSize = std::max(1, static_cast<int>(std::lround(size)));
  style.outlinePixels = 0;
  return static_cast<float>(TextRasterizer::Measure(style).width);
}

Label::Fitted Label::FitTo(float width) const {
  if (!fitWidth || wrap || text.empty()) return {text, fontSize};
  if (text == fittedFrom_ && fontSize == fittedSize_ && width == fittedWidth_) return fitted_;
  fittedFrom_ = text;
  fittedSize_ = fontSize;
  fittedWidth_ = width;
  const float smallest = fontSize * kSmallestFit;
  const float natural = WidthAt(text, fontSize);
  if (natural <= width) return fitted_ = {text, fontSize};
  if (WidthAt(text, smallest) <= width)
    return fitted_ = {text, std::max(smallest, std::floor(fontSize * width / natural))};
  // Whole code points are dropped from the end until the rest and its ellipsis fit.
  std::string cut = text;
  while (!cut.empty()) {
    cut.resize(utf8::PreviousBoundary(cut, cut.size()));
    if (WidthAt(cut + "…", smallest) <= width) break;
  }
  return fitted_ = {cut + "…", smallest};
}

float Label::LineHeight() const {
  return static_cast<float>(TextRasterizer::LineHeight(StyleAt(1, 0, color)));
}

void Label::Draw(Painter& painter, const Affine& toCanvas, const Rect& localRect, float alpha) {
  const Color fill = DrawColor(alpha);
  if (text.empty() || fill.a == 0) return;
  const float scale = painter.PixelScale();
  TextStyle style = StyleAt(scale, localRect.width, fill);
  if (fitWidth) {
    const Fitted fit = FitTo(localRect.width);
    style.text = fit.text;
    style.pixelSize = static_cast<int>(std::lround(fit.fontSize * scale));
  }
  const Painter::Texture* texture = painter.TextTexture(style);
  if (!texture) return;
  const Vec2 size{texture->width / scale, texture->height / scale};
  const float slackX = localRect.width - size.x, slackY = localRect.height - size.y;
  const float x = localRect.x + (alignment.horizontal == HAlign::Left     ? 0
                                 : alignment.horizontal == HAlign::Center ? slackX / 2
                                                                          : slackX);
  const float y = localRect.y + (alignment.vertical == VAlign::Bottom   ? 0
                                 : alignment.vertical == VAlign::Middle ? slackY / 2
                                                                        : slackY);
  const Rect placed{x, y, size.x, size.y};
  // The colour is in the texture; only the opacity is left to apply.
  painter.DrawQuad(texture, toCanvas, placed, placed, Color{255, 255, 255, fill.a});
}

}  // namespace engine
