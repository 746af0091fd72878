// Text layout (paragraphs, greedy word wrap, font runs) and drawing of the runs into one bitmap.
#include "engine/TextRasterizer.h"

#include <SDL.h>
#include <SDL_ttf.h>

#include <algorithm>
#include <cmath>
#include <optional>
#include <string_view>
#include <utility>

#include "engine/BitmapOps.h"
#include "engine/FontLibrary.h"
#include "engine/SdlDeleter.h"
#include "engine/TextWrap.h"
#include "engine/Utf8.h"

namespace engine {

namespace {

// Text longer than this is cut off rather than asking for a texture no renderer takes.
constexpr int kMaxBitmapSide = 4096;

bool InEmojiRange(char32_t c) {
  return (c >= 0x1F000 && c <= 0x1FAFF) || (c >= 0x2600 && c <= 0x27BF) ||
         (c >= 0x2300 && c <= 0x23FF) || (c >= 0x2B00 && c <= 0x2BFF) || c == 0x3030 ||
         c == 0x303D || c == 0x3297 || c == 0x3299;
}

// Joiners, presentation selectors, keycaps and tags belong to the code point before them.
bool JoinsPrevious(char32_t c) {
  return c == 0x200D || c == 0xFE0E || c == 0xFE0F || c == 0x20E3 || (c >= 0xE0020 && c <= 0xE007F);
}

// A stretch of text drawn with a single font.
struct Run {
  std::string text;
  bool emoji = false;
};

// Plain pointers that nothing here closes. The outline and emoji fonts may be null; a result from
// OpenFonts always has the text font.
struct Fonts {
  TTF_Font* text = nullptr;
  TTF_Font* outline = nullptr;
  TTF_Font* emoji = nullptr;
  float emojiScale = 1;  // emoji strike → text line height
  int outlinePixels = 0;
};

// Only a missing text font is a failure. Without the emoji font, all text goes to the text font.
std::optional<Fonts> OpenFonts(const TextStyle& style) {
  FontLibrary& library = FontLibrary::Get();
  Fonts fonts;
  fonts.text = library.Text(style.bold, style.pixelSize);
  if (!fonts.text) return std::nullopt;
  if (style.outlinePixels > 0) {
    fonts.outline = library.Text(style.bold, style.pixelSize, style.outlinePixels);
    // Stays 0 when the outline font is missing, so no padding is laid out and Render never reaches
    // for the null font.
    fonts.outlinePixels = fonts.outline ? style.outlinePixels : 0;
  }
  fonts.emoji = library.Emoji();
  // A text font 24 pixels high and an emoji font 120 high give a scale of 0.2.
  if (fonts.emoji)
    fonts.emojiScale = static_cast<float>(TTF_FontHeight(fonts.text)) / TTF_FontHeight(fonts.emoji);
  return fonts;
}

// Starts a new run whenever the font changes. "ok" followed by an emoji the font has and its
// U+FE0F selector gives two runs, "ok" and the emoji together with the selector.
std::vector<Run> SplitRuns(const Fonts& fonts, std::string_view text) {
  std::vector<Run> runs;
  for (size_t pos = 0; pos < text.size();) {
    const size_t start = pos;
    const char32_t c = utf8::Next(text, pos);
    bool emoji = fonts.emoji && InEmojiRange(c) && TTF_GlyphIsProvided32(fonts.emoji, c);
    // A joiner takes the font of the run before it, as splitting it off would break up the emoji
    // sequence. At the very start of the text it has nothing to follow and keeps its own result.
    if (JoinsPrevious(c) && !runs.empty()) emoji = runs.back().emoji;
    if (runs.empty() || runs.back().emoji != emoji) runs.push_back({"", emoji});
    runs.back().text.append(text.substr(start, pos - start));
  }
  return runs;
}

int RunWidth(const Fonts& fonts, const Run& run) {
  int w = 0, h = 0;
  TTF_SizeUTF8(run.emoji ? fonts.emoji : fonts.text, run.text.c_str(), &w, &h);
  // Measured at the emoji font's own size, then scaled as the drawn glyphs will be.
  return run.emoji ? static_cast<int>(std::lround(w * fonts.emojiScale)) : w;
}

int Width(const Fonts& fonts, std::string_view text) {
  int width = 0;
  for (const Run& run : SplitRuns(fonts, text)) width += RunWidth(fonts, run);
  return width;
}

struct Layout {
  Fonts fonts;
  std::vector<std::string> lines;
  std::vector<int> widths;
  int textWidth = 0;  // the widest line, without the outline
  int width = 0;
  int height = 0;
};

// Shared by Measure, Lines and Render, so that they agree on line breaks and size. Gives nothing
// for empty text, a size below 1, a missing text font or lines that all have zero width.
std::optional<Layout> LayOut(const TextStyle& style) {
  if (style.text.empty() || style.pixelSize < 1) return std::nullopt;
  auto fonts = OpenFonts(style);
  if (!fonts) return std::nullopt;
  Layout layout{*fonts, {}, {}, 0, 0, 0};
  std::string_view rest = style.text;
  while (true) {
    const size_t newline = rest.find('\n');
    // Without a newline left, the count is npos and the whole remainder is taken. Unwrapped text
    // ending in a newline gets an empty last line.
    const std::string_view paragraph = rest.substr(0, newline);
    if (style.wrapWidth > 0) {
      const Fonts& fonts = layout.fonts;
      // Wrapping uses the same run-based width as the final line widths, so emoji count at their
      // scaled size.
      const auto measure = [&fonts](std::string_view text) { return Width(fonts, text); };
      for (auto& line : WrapParagraph(paragraph, style.wrapWidth, measure))
        layout.lines.push_back(std::move(line));
    } else {
      layout.lines.emplace_back(paragraph);
    }
    if (newline == std::string_view::npos) break;
    rest = rest.substr(newline + 1);
  }
  for (const auto& line : layout.lines) {
    layout.widths.push_back(Width(layout.fonts, line));
    layout.textWidth = std::max(layout.textWidth, layout.widths.back());
  }
  const int pad = layout.fonts.outlinePixels;
  const int lineCount = static_cast<int>(layout.lines.size());
  layout.width = std::min(kMaxBitmapSide, layout.textWidth + 2 * pad);
  // The last line needs its full height and the earlier ones only the line skip: three lines with
  // skip 30, height 28 and outline 2 make 60 + 28 + 4 = 92.
  layout.height = std::min(kMaxBitmapSide, (lineCount - 1) * TTF_FontLineSkip(layout.fonts.text) +
                                               TTF_FontHeight(layout.fonts.text) + 2 * pad);
  if (layout.textWidth <= 0) return std::nullopt;
  return layout;
}

// Takes ownership and frees the surface on return. A null surface, as from a failed render,
// becomes an empty bitmap.
Bitmap FromSurface(SurfaceHandle surface) {
  if (!surface) return {};
  // The copy below reads whole 32-bit pixels, so any other format has to be converted first.
  if (surface->format->format != SDL_PIXELFORMAT_ARGB8888) {
    surface.reset(SDL_ConvertSurfaceFormat(surface.get(), SDL_PIXELFORMAT_ARGB8888, 0));
    if (!surface) return {};
  }
  Bitmap bitmap(surface->w, surface->h);
  const auto* bytes = static_cast<const uint8_t*>(surface->pixels);
  // Copied row by row because the pitch may be larger than the width in bytes, while the bitmap
  // has no gaps between rows.
  for (int y = 0; y < surface->h; ++y) {
    std::copy_n(reinterpret_cast<const uint32_t*>(bytes + static_cast<size_t>(y) * surface->pitch),
                surface->w, bitmap.pixels.begin() + static_cast<std::ptrdiff_t>(y) * surface->w);
  }
  return bitmap;
}

Bitmap RenderRun(TTF_Font* font, const std::string& text, Color color) {
  return FromSurface(SurfaceHandle(
      TTF_RenderUTF8_Blended(font, text.c_str(), {color.r, color.g, color.b, color.a})));
}

}  // namespace

TextRasterizer::Size TextRasterizer::Measure(const TextStyle& style) {
  const auto layout = LayOut(style);
  return layout ? Size{layout->width, layout->height} : Size{};
}

std::vector<std::string> TextRasterizer::Lines(const TextStyle& style) {
  auto layout = LayOut(style);
  return layout ? std::move(layout->lines) : std::vector<std::string>{};
}

// Needs no layout, so it also gives a height for empty text, where Measure returns zeros.
int TextRasterizer::LineHeight(const TextStyle& style) {
  TTF_Font* font = FontLibrary::Get().Text(style.bold, style.pixelSize);
  return font ? TTF_FontHeight(font) : 0;
}

Bitmap TextRasterizer::Render(const TextStyle& style) {
  const auto layout = LayOut(style);
  if (!layout) return {};
  const Fonts& fonts = layout->fonts;
  const int pad = fonts.outlinePixels;
  const int lineSkip = TTF_FontLineSkip(fonts.text);
  Bitmap out(layout->width, layout->height);
  for (size_t i = 0; i < layout->lines.size(); ++i) {
    // Lines align within the widest one: at 100 for the widest and 60 for this line, it starts 20
    // in when centred and 40 in when right-aligned, plus the outline padding.
    const int slack = layout->textWidth - layout->widths[i];
    int x = pad + (style.align == HAlign::Left     ? 0
                   : style.align == HAlign::Center ? slack / 2
                                                   : slack);
    const int y = pad + static_cast<int>(i) * lineSkip;
    for (const Run& run : SplitRuns(fonts, layout->lines[i])) {
      const int width = RunWidth(fonts, run);
      if (run.emoji) {
        // Drawn in white since the emoji font brings its own colours; style.color plays no part.
        const Bitmap glyphs = RenderRun(fonts.emoji, run.text, {255, 255, 255, 255});
        BlendOver(out,
                  ScaleBox(glyphs, width,
                           static_cast<int>(std::lround(glyphs.height * fonts.emojiScale))),
                  x, y);
      } else {
        // The outline goes first so the text lies on top. Its bitmap reaches further out on each
        // side, hence the shift back: with an outline of 2, text at (2, 2) has its outline at (0,
        // 0).
        if (pad > 0)
          BlendOver(out, RenderRun(fonts.outline, run.text, style.outlineColor), x - pad, y - pad);
        BlendOver(out, RenderRun(fonts.text, run.text, style.color.WithAlpha(255)), x, y);
      }
      // Advances by the measured width, the same figure the layout summed, so the runs fill
      // exactly the line width computed there.
      x += width;
    }
  }
  return out;
}

}  // namespace engine
