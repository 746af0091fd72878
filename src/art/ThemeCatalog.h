// The background themes the shop sells: how many there are and how each one looks.
#pragma once

#include <array>
#include <cstdint>

namespace art {

enum class ThemePattern {
  kDots,
  kStripes,
  kBokeh,
  kStars,
  kWaves,
  kConfetti,
  kHexagons,
  kRings,
  kChevrons,
  kLeaves,
  kSparkles,
  kDice
};

struct ThemeStyle {
  const char* name;
  uint32_t top;  // 0xRRGGBB of the gradient's top and bottom
  uint32_t bottom;
  ThemePattern pattern;
  uint32_t ink;     // colour of the pattern
  double inkAlpha;  // opacity of the pattern at the edges; the centre gets much less
};

// Theme 0 is the game's default look. Shop item N shows kThemeStyles[N].
inline constexpr std::array kThemeStyles = {
    ThemeStyle{"Classic", 0x5CB8FF, 0x3462DE, ThemePattern::kDots, 0xFFFFFF, 0.22},
    ThemeStyle{"Sunset", 0xFFB65C, 0xFF5C7F, ThemePattern::kStripes, 0xFFFFFF, 0.13},
    ThemeStyle{"Mint", 0x86EBC8, 0x1FA69E, ThemePattern::kBokeh, 0xFFFFFF, 0.22},
    ThemeStyle{"Starry", 0x6C5CE0, 0x2B2578, ThemePattern::kStars, 0xFFF4CC, 0.8},
    ThemeStyle{"Ocean", 0x6FE8F5, 0x14A3C7, ThemePattern::kWaves, 0xFFFFFF, 0.16},
    ThemeStyle{"Candy", 0xFFB0D6, 0xB48CFF, ThemePattern::kConfetti, 0xFFFFFF, 0.7},
    ThemeStyle{"Lime", 0xD2EE62, 0x45B85C, ThemePattern::kHexagons, 0xFFFFFF, 0.2},
    ThemeStyle{"Sunny", 0xFFE36B, 0xFF9B2E, ThemePattern::kRings, 0xFFFFFF, 0.2},
    ThemeStyle{"Berry", 0xE65DB8, 0x7B3DC4, ThemePattern::kChevrons, 0xFFFFFF, 0.13},
    ThemeStyle{"Forest", 0x6ACF8E, 0x1E7656, ThemePattern::kLeaves, 0xFFFFFF, 0.2},
    ThemeStyle{"Frost", 0xD9F2FF, 0x86BDF0, ThemePattern::kSparkles, 0xFFFFFF, 0.8},
    ThemeStyle{"Cherry", 0xFF7A7A, 0xD3344F, ThemePattern::kDice, 0xFFFFFF, 0.18},
};

inline constexpr int kThemeCount = static_cast<int>(kThemeStyles.size());

}  // namespace art
