// Everything that decides how a piece of text looks in pixels; texts are rendered once per style.
#pragma once

#include <cstddef>
#include <functional>
#include <string>

#include "engine/Geometry.h"

namespace engine {

enum class HAlign { Left, Center, Right };
enum class VAlign { Top, Middle, Bottom };

struct TextAlignment {
  HAlign horizontal = HAlign::Center;
  VAlign vertical = VAlign::Middle;
};

struct TextStyle {
  std::string text;  // UTF-8; "\n" starts a new line
  int pixelSize = 0;
  bool bold = false;
  Color color;  // alpha is left out: opacity is applied when the text is drawn
  Color outlineColor;
  int outlinePixels = 0;  // 0 for no outline
  int wrapWidth = 0;      // pixels; 0 for no wrapping
  HAlign align = HAlign::Left;

  friend bool operator==(const TextStyle&, const TextStyle&) = default;
};

struct TextStyleHash {
  size_t operator()(const TextStyle& s) const {
    const auto rgba = [](Color c) {
      return static_cast<size_t>(c.r) << 24 | c.g << 16 | c.b << 8 | c.a;
    };
    size_t h = std::hash<std::string>{}(s.text);
    for (size_t part : {static_cast<size_t>(s.pixelSize), static_cast<size_t>(s.bold),
                        rgba(s.color), rgba(s.outlineColor), static_cast<size_t>(s.outlinePixels),
                        static_cast<size_t>(s.wrapWidth), static_cast<size_t>(s.align)}) {
      h ^= part + 0x9e3779b97f4a7c15ULL + (h << 6) + (h >> 2);
    }
    return h;
  }
};

}  // namespace engine
