// One tile of the shop grid: its item's number, progress towards its videos and whether it is
// owned, free or applied, shown in its labels each time it is shown or the shop changes.
#pragma once

#include <string>

#include "engine/Component.h"
#include "engine/Geometry.h"
#include "record/PrefKeys.h"

class ShopItemDetails : public engine::Component {
 public:
  // Children by position.
  static constexpr size_t kNameChild = 0;
  static constexpr size_t kPriceChild = 1;
  static constexpr size_t kVideoIconChild = 2;
  static constexpr size_t kButtonChild = 3;  // its first child is the button label
  static constexpr engine::Color kOwnedColour{0, 0, 255, 255};
  static constexpr engine::Color kAppliedColour{0, 255, 0, 255};

  std::string Value;  // the ownership key of the tile's item
  // The category's applied key, read with its registry default; the key + index is the item's
  // watch count.
  record::IntKey appliedvalue{"", 0};
  int index = 0;  // the item number
  bool unlocked = false;

  int appliedInt = 0;
  int watchedAd = 0;
  bool givenvalue = false;

  void Refresh();

 protected:
  void OnEnable() override { Refresh(); }
};
