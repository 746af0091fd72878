// The fonts text is drawn with: DejaVu Sans (regular and bold) and Noto Color Emoji, found through
// fontconfig and opened with SDL_ttf at each pixel size asked for. Fonts do not depend on a
// renderer, so one library serves the whole process (drawing and layout measurements alike).
#pragma once

#include <cstdint>
#include <map>
#include <string>
#include <tuple>

#include "engine/SdlDeleter.h"

namespace engine {

enum class FontFace { Regular, Bold, Emoji };

class FontLibrary {
 public:
  static FontLibrary& Get();

  // A text face at a pixel size, with an outline of `outline` pixels drawn around the glyphs
  // (SDL_ttf keeps the outline in the font, so each outline width is a font of its own).
  // nullptr when the face is missing; that is logged once.
  TTF_Font* Text(bool bold, int pixelSize, int outline = 0);
  // The colour emoji font: a bitmap font with one fixed strike, opened at that strike's size.
  // Callers scale its glyphs to their line height. nullptr when missing.
  TTF_Font* Emoji();

  ~FontLibrary();
  FontLibrary(const FontLibrary&) = delete;
  FontLibrary& operator=(const FontLibrary&) = delete;

 private:
  FontLibrary();
  TTF_Font* Open(FontFace face, int pixelSize, int outline);

  struct Entry {
    FontHandle font;
    uint64_t lastUse = 0;
  };
  bool ttfReady_ = false;
  std::map<FontFace, std::string> paths_;
  std::map<std::tuple<FontFace, int, int>, Entry> fonts_;
  uint64_t useCounter_ = 0;
};

}  // namespace engine
