// The shop's scene data: the tabs, the base names of the tiles, the avatars' gem prices and the
// stickers' pictures and unlock videos.
#pragma once

#include <array>
#include <string_view>

#include "shop/ShopCatalog.h"

namespace scenes::shopdata {

struct VideoTab {
  shop::ShopCategory category;
  std::string_view tab;       // the tab button's caption
  std::string_view tileName;  // the tile's base name; the tile adds its number
  std::string_view grid;      // the grid's object name
  std::string_view preview;   // the preview panel's object name
};

inline constexpr std::array<VideoTab, shop::kCategoryCount> kVideoTabs = {{
    {shop::ShopCategory::kTheme, "Themes", "Theme", "ThemesGrid", "ThemeImagePanel"},
    {shop::ShopCategory::kBoard, "Boards", "Board", "BoardsGrid", "BoardsImagePanel"},
    {shop::ShopCategory::kPawn, "Pawns", "Pawn", "PawnsGrid", "PawnImagePanel"},
    {shop::ShopCategory::kDice, "Dice", "Dice", "DiceGrid", "DiceImagePanel"},
    {shop::ShopCategory::kBadge, "Badges", "Badge", "BadgesGrid", "BadgesImagePanel"},
}};

// Gems per avatar, by avatar number; dearer down the list.
inline constexpr std::array<int, 24> kAvatarPrices = {10, 10, 15, 15, 20,  20,  25,  25,
                                                      30, 30, 40, 40, 50,  50,  60,  60,
                                                      75, 75, 90, 90, 100, 100, 120, 150};

struct StickerTile {
  std::string_view name;  // as the sticker's animation is named
  std::string_view emoji;
  int videos;
};

// Sticker n of the chat is kStickers[n].
inline constexpr std::array<StickerTile, 14> kStickers = {{
    {"Ball", "⚽", 2},
    {"Beer", "🍺", 3},
    {"Egg", "🥚", 2},
    {"Fire", "🔥", 3},
    {"Heart", "❤️", 3},
    {"Kiss 1", "😘", 4},
    {"Kiss 2", "😗", 4},
    {"Kiss 3", "💋", 4},
    {"Laughing", "😂", 2},
    {"Music", "🎵", 3},
    {"Rose", "🌹", 5},
    {"Smiling", "😊", 2},
    {"Thinking", "🤔", 3},
    {"Tomato", "🍅", 2},
}};

}  // namespace scenes::shopdata
