/*
 * Works out an item's video requirement, picture path and progress text from its number.
 */
#include "shop/ShopCatalog.h"

#include <fmt/format.h>

#include <limits>

namespace shop {

std::array<int, kAdCountSize> AdCounts() {
  std::array<int, kAdCountSize> counts{};
  counts.fill(10);
  counts[0] = 3;
  counts[1] = 5;
  counts[2] = 8;
  return counts;
}

int RequiredVideos(int item) {
  static const std::array<int, kAdCountSize> counts = AdCounts();
  // Items 0 to 48 are in the table; -1 or 49 gets the largest int, so a comparison with the watch
  // count stays false.
  if (item < 0 || item >= kAdCountSize) return std::numeric_limits<int>::max();
  return counts[static_cast<size_t>(item)];
}

std::string ItemPicture(ShopCategory category, int item) {
  return record::Numbered(Info(category).picturePrefix, item);
}

std::string ProgressText(int watched, int required) {
  return fmt::format("{}/{}", watched, required);
}

}  // namespace shop
