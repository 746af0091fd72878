// Finds the font files once through fontconfig and keeps the SDL_ttf fonts opened from them.
#include "engine/FontLibrary.h"

#include <SDL_ttf.h>
#include <fontconfig/fontconfig.h>
#include <spdlog/spdlog.h>

#include <memory>

namespace engine {

namespace {

// The strike of Noto Color Emoji; bitmap fonts open only at a size they carry.
constexpr int kEmojiStrike = 109;
// Window resizes bring new pixel sizes; old sizes beyond this many are closed.
constexpr size_t kMaxOpenFonts = 48;

struct Wanted {
  FontFace face;
  const char* pattern;
  const char* family;  // the match must be this family, or it is treated as missing
};

// Empty when fontconfig has no match of the wanted family (it always offers some fallback).
std::string MatchFile(FcConfig* config, const Wanted& wanted) {
  std::string file;
  FcPattern* pattern = FcNameParse(reinterpret_cast<const FcChar8*>(wanted.pattern));
  if (!pattern) return file;
  FcConfigSubstitute(config, pattern, FcMatchPattern);
  FcDefaultSubstitute(pattern);
  FcResult result = FcResultNoMatch;
  if (FcPattern* match = FcFontMatch(config, pattern, &result)) {
    FcChar8* path = nullptr;
    FcChar8* family = nullptr;
    if (FcPatternGetString(match, FC_FILE, 0, &path) == FcResultMatch &&
        FcPatternGetString(match, FC_FAMILY, 0, &family) == FcResultMatch &&
        std::string(reinterpret_cast<const char*>(family)) == wanted.family) {
      file = reinterpret_cast<const char*>(path);
    }
    FcPatternDestroy(match);
  }
  FcPatternDestroy(pattern);
  return file;
}

}  // namespace

FontLibrary& FontLibrary::Get() {
  static FontLibrary library;
  return library;
}

FontLibrary::FontLibrary() {
  ttfReady_ = TTF_Init() == 0;
  if (!ttfReady_) {
    spdlog::error("text is not drawn: SDL_ttf did not start: {}", TTF_GetError());
    return;
  }
  // A configuration of our own, released once the files are found: the library-wide one
  // fontconfig keeps after FcInit is never freed.
  const std::unique_ptr<FcConfig, decltype(&FcConfigDestroy)> config(FcInitLoadConfigAndFonts(),
                                                                     &FcConfigDestroy);
  if (!config) {
    spdlog::error("text is not drawn: fontconfig did not start");
    return;
  }
  const Wanted wanted[] = {{FontFace::Regular, "DejaVu Sans:style=Book", "DejaVu Sans"},
                           {FontFace::Bold, "DejaVu Sans:style=Bold", "DejaVu Sans"},
                           {FontFace::Emoji, "Noto Color Emoji", "Noto Color Emoji"}};
  for (const Wanted& w : wanted) {
    std::string file = MatchFile(config.get(), w);
    if (file.empty()) {
      spdlog::error("font \"{}\" not found; {}", w.pattern,
                    w.face == FontFace::Emoji ? "emoji are drawn with the text font"
                                              : "its text is not drawn");
      continue;
    }
    paths_[w.face] = std::move(file);
  }
}

FontLibrary::~FontLibrary() {
  fonts_.clear();
  if (ttfReady_) TTF_Quit();
}

TTF_Font* FontLibrary::Text(bool bold, int pixelSize, int outline) {
  if (pixelSize < 1) return nullptr;
  return Open(bold ? FontFace::Bold : FontFace::Regular, pixelSize, outline);
}

TTF_Font* FontLibrary::Emoji() { return Open(FontFace::Emoji, kEmojiStrike, 0); }

TTF_Font* FontLibrary::Open(FontFace face, int pixelSize, int outline) {
  auto path = paths_.find(face);
  if (!ttfReady_ || path == paths_.end()) return nullptr;
  const auto key = std::make_tuple(face, pixelSize, outline);
  if (auto it = fonts_.find(key); it != fonts_.end()) {
    it->second.lastUse = ++useCounter_;
    return it->second.font.get();
  }
  if (fonts_.size() >= kMaxOpenFonts) {
    auto oldest = fonts_.begin();
    for (auto it = fonts_.begin(); it != fonts_.end(); ++it) {
      if (it->second.lastUse < oldest->second.lastUse) oldest = it;
    }
    fonts_.erase(oldest);
  }
  FontHandle font(TTF_OpenFont(path->second.c_str(), pixelSize));
  if (!font) {
    // Logged once: the file stops being offered, so later asks fail quietly.
    spdlog::error("font {} did not open: {}", path->second, TTF_GetError());
    paths_.erase(path);
    return nullptr;
  }
  if (outline > 0) TTF_SetFontOutline(font.get(), outline);
  TTF_Font* raw = font.get();
  fonts_[key] = {std::move(font), ++useCounter_};
  return raw;
}

}  // namespace engine
