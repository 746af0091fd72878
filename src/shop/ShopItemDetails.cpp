/*
 * Redraws one shop tile from the preference store. Each Refresh reads the applied number, the
 * watch count and the ownership mark anew, so a caller only has to store a change and call it. The
 * name is the exception: givenvalue guards its single change.
 */
#include "shop/ShopItemDetails.h"

#include <fmt/format.h>

#include "art/Palette.h"
#include "engine/Engine.h"
#include "engine/Image.h"
#include "engine/Label.h"
#include "shop/ChildParts.h"
#include "shop/ShopCatalog.h"

namespace {
constexpr std::string_view kVideoTag = "shop/ad_text";
}  // namespace

// Later rules override earlier ones: owned, then free, then applied.
void ShopItemDetails::Refresh() {
  const engine::PreferenceStore& store = engine::Prefs();
  engine::Label* name = shop::ChildPart<engine::Label>(&gameObject(), kNameChild);
  engine::Label* price = shop::ChildPart<engine::Label>(&gameObject(), kPriceChild);
  engine::Image* videoIcon = shop::ChildPart<engine::Image>(&gameObject(), kVideoIconChild);
  engine::Label* button = shop::ChildPart<engine::Label>(gameObject().Child(kButtonChild), 0);
  // The name, price and button labels are needed together, so a tile lacking one is left
  // untouched. The video icon is optional.
  if (!name || !price || !button) return;

  appliedInt = record::Get(store, appliedvalue);
  // For an applied key K and index 3 this reads K3, or 0 when nothing is stored.
  watchedAd = store.GetInt(record::Numbered(appliedvalue.name, index), 0);
  const int required = shop::RequiredVideos(index);
  price->text = watchedAd >= required ? "Bought" : shop::ProgressText(watchedAd, required);
  if (videoIcon) videoIcon->SetSprite(kVideoTag);
  button->text = "Watch";
  price->color = art::palette::kInk;  // an item applied before keeps no green
  if (record::IsOwned(store, Value)) {
    price->text = "Bought";
    price->color = kOwnedColour;
    button->text = "Apply";
  }
  if (unlocked) {
    price->text = "Unlocked";
    button->text = "Apply";
  }
  if (appliedInt == index) {
    price->text = "Applied";
    button->text = "Applied";
    price->color = kAppliedColour;
  }
  if (!givenvalue) {
    // The number is appended to the existing text, so a second pass would repeat it. Index 0 adds
    // 1, index 4 adds 5.
    name->text += fmt::format(" {}", index + 1);
    givenvalue = true;
  }
}
