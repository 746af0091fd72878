// The shop's five video categories: their keys in the player record, their item numbers, their
// pictures and the number of videos each item needs.
#pragma once

#include <array>
#include <string>
#include <string_view>

#include "art/BadgeCatalog.h"
#include "art/BoardCatalog.h"
#include "art/DiceCatalog.h"
#include "art/ThemeCatalog.h"
#include "record/PrefKeys.h"

namespace shop {

enum class ShopCategory { kTheme, kBoard, kPawn, kDice, kBadge };
inline constexpr int kCategoryCount = 5;
// The shop offers the first sixteen pawn sets; the match draws from more.
inline constexpr int kShopPawnSets = 16;

struct CategoryInfo {
  record::IntKeyFamily watchCount;    // videos watched for item N
  record::StringKeyFamily ownership;  // the ownership mark of item N
  record::IntKey applied;             // the applied item, with the registry's default
  int firstItem;                      // dice count from 1, the rest from 0
  int itemCount;
  bool itemZeroIsFree;
  std::string_view picturePrefix;  // + N: the item's picture
  std::string_view applyMessage;
};

inline constexpr std::array<CategoryInfo, kCategoryCount> kCategories = {{
    {record::kBgNumN, record::kBgBuoughtN, record::kBgNum, 0, art::kThemeCount, true,
     "shop/Themes/Selected/", "Theme Applied !!!"},
    {record::kBoardNumN, record::kBoardBuoughtN, record::kBoardNum, 0, art::kBoardCount, true,
     "shop/Boards/Boards/", "Board Applied !!!"},
    {record::kPawnNumN, record::kPawnBuoughtN, record::kPawnNum, 0, kShopPawnSets, true,
     "shop/Pawns/", "Pawn Applied !!!"},
    {record::kDiceNumN, record::kDiceBuoughtN, record::kDiceNum, 1, art::kDiceSkinCount, false,
     "shop/Dice/", "Dice Applied !!!"},
    {record::kBadgeNumN, record::kBadgeBuoughtN, record::kBadgeNum, 0, art::kBadgeCount, true,
     "shop/Badges/", "Badge Applied !!!"},
}};

constexpr const CategoryInfo& Info(ShopCategory category) {
  return kCategories[static_cast<size_t>(category)];
}

// Videos each item number needs, one table for every category: 3, 5, 8, then 10 up to item 48.
inline constexpr int kAdCountSize = 49;
std::array<int, kAdCountSize> AdCounts();
// adCount[item]; an item outside the table can never be watched to ownership.
int RequiredVideos(int item);

// The item number shown at position `position` of a category's grid.
constexpr int ItemAt(ShopCategory category, int position) {
  return Info(category).firstItem + position;
}
std::string ItemPicture(ShopCategory category, int item);
// "2/5": two videos watched of five.
std::string ProgressText(int watched, int required);

}  // namespace shop
