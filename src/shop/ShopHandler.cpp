/*
 * Runs the previews of all shop categories through one set of methods, each taking a ShopCategory
 * that indexes previews and numPressed. SelectPressed comes first: it records the pressed item
 * number, which VideoCompleted and Apply read later because they receive only the category. Watch
 * counts, ownership marks and applied numbers live in the preferences, and UpdateAllItems makes
 * the tiles read them again after a change.
 */
#include "shop/ShopHandler.h"

#include "economy/AdsManager.h"
#include "effects/DeviceVibration.h"
#include "engine/Engine.h"
#include "menu/Launcher.h"
#include "platform/Toast.h"
#include "record/PrefKeys.h"
#include "shop/ChildParts.h"
#include "shop/ShopItemDetails.h"

namespace {

using shop::ShopCategory;

constexpr std::string_view kWatchIcon = "shop/ad";
constexpr double kShopToastSeconds = 1;

// The enum's values run from 0 in the order of kCategories, so one number serves as index for the
// catalog, the previews and the pressed items.
size_t Slot(ShopCategory category) { return static_cast<size_t>(category); }

void SetShown(engine::GameObject* object, bool shown) {
  if (object) object->SetActive(shown);
}

int Watched(ShopCategory category, int item) {
  return record::Get(engine::Prefs(), shop::Info(category).watchCount(item));
}

std::string OwnershipKey(ShopCategory category, int item) {
  return shop::Info(category).ownership(item).name;
}

}  // namespace

void ShopHandler::Start() {
  // A launcher or audio manager that is already set is kept; the search only fills a gap.
  if (!launcher) launcher = engine::Engine::Get().scenes.FindObjectOfType<Launcher>(true);
  if (!audiomanager)
    audiomanager = engine::Engine::Get().scenes.FindObjectOfType<AudioManager>(true);
  LoadBadgesforAvatars();
}

void ShopHandler::OnDisable() {
  for (const ShopPreview& preview : previews) SetShown(preview.ImagePanel, false);
}

ShopPreview& ShopHandler::PreviewOf(ShopCategory category) { return previews[Slot(category)]; }

// Pawns and dice come from sprite lists indexed by grid position, the other categories from a path
// built on the item number. The two differ for dice, where position 0 is item 1.
engine::SpritePtr ShopHandler::PreviewPicture(ShopCategory category, int val) const {
  const std::vector<engine::SpritePtr>* list = category == ShopCategory::kPawn   ? &Pawnssprites
                                               : category == ShopCategory::kDice ? &Dicesprites
                                                                                 : nullptr;
  if (!list)
    return engine::Resources::LoadSprite(shop::ItemPicture(category, shop::ItemAt(category, val)));
  // A position outside the list gives null, and SelectPressed then leaves the panel's picture as
  // it was.
  if (val < 0 || static_cast<size_t>(val) >= list->size()) return nullptr;
  return (*list)[static_cast<size_t>(val)];
}

void ShopHandler::SelectPressed(ShopCategory category, int val) {
  const int item = shop::ItemAt(category, val);
  numPressed[Slot(category)] = item;
  ShopPreview& preview = PreviewOf(category);
  if (preview.bgPanel) {
    if (engine::SpritePtr picture = PreviewPicture(category, val))
      preview.bgPanel->sprite = picture;
  }
  SetShown(preview.ImagePanel, true);
  if (auto* icon = shop::ChildPart<engine::Image>(preview.buybtn, 1)) icon->SetSprite(kWatchIcon);
  const int watched = Watched(category, item);
  ShowProgress(category, item, watched);
  if (category == ShopCategory::kTheme) UpdateAllItems();
  // Dice position 1 is item 2, which needs 8 videos. With 8 stored, the mark is written here,
  // before ownership is read below, so the preview opens with its apply button.
  if (watched >= shop::RequiredVideos(item)) MarkOwnedWithCoins(category, item);
  if (category != ShopCategory::kTheme) UpdateAllItems();
  ShowButtons(category, record::IsOwned(engine::Prefs(), OwnershipKey(category, item)));
  // The free item shows apply even without an ownership mark, so this must follow the ownership
  // test. Dice are left out by their flag.
  if (item == 0 && shop::Info(category).itemZeroIsFree) ShowButtons(category, true);
}

void ShopHandler::ShowProgress(ShopCategory category, int item, int watched) {
  if (engine::Label* price = PreviewOf(category).price)
    price->text = shop::ProgressText(watched, shop::RequiredVideos(item));
}

void ShopHandler::ShowButtons(ShopCategory category, bool owned) {
  SetShown(PreviewOf(category).buybtn, !owned);
  SetShown(PreviewOf(category).applybtn, owned);
}

// Runs on every opening of a fully watched item too: the mark is rewritten and the coin sound
// plays again, which is how the player hears that the item is theirs.
void ShopHandler::MarkOwnedWithCoins(ShopCategory category, int item) {
  record::MarkOwned(engine::Prefs(), OwnershipKey(category, item));
  if (audiomanager) audiomanager->CoinSoundPlay();
  if (launcher) launcher->UpdateCoins();
}

// Without an ads manager the call does nothing. The callback carries only the category, so the
// item credited is the one in numPressed when the video completes.
void ShopHandler::Watch(ShopCategory category) {
  AdsManager* ads = AdsManager::Instance();
  if (!ads) return;
  ads->ShowRewarded([this, category] { VideoCompleted(category); }, [this] { failure(); },
                    [this] { failure(); }, gameObject());
}

void ShopHandler::VideoCompleted(ShopCategory category) {
  const int item = numPressed[Slot(category)];
  const record::NumberedIntKey key = shop::Info(category).watchCount(item);
  // Item 1 needs 5 videos: a stored 4 becomes 5 here, the label reads 5/5, and the item is marked
  // owned with apply in place of watch. At 3 the count would only rise to 4.
  const int watched = record::Get(engine::Prefs(), key) + 1;
  record::Set(engine::Prefs(), key, watched);
  ShowProgress(category, item, watched);
  if (watched >= shop::RequiredVideos(item)) {
    ShowButtons(category, true);
    MarkOwnedWithCoins(category, item);
  }
  UpdateAllItems();
  effects::TapVibration();
}

void ShopHandler::Apply(ShopCategory category) {
  const int item = numPressed[Slot(category)];
  const shop::CategoryInfo& info = shop::Info(category);
  if (category == ShopCategory::kTheme && launcher && launcher->BgImage)
    launcher->BgImage->SetSprite(shop::ItemPicture(category, item));
  // Stored before the badge places and the tiles are updated below, since both read the applied
  // number back from the preferences.
  record::Set(engine::Prefs(), info.applied, item);
  SetShown(PreviewOf(category).ImagePanel, false);
  if (category == ShopCategory::kBadge) LoadBadgesforAvatars();
  // Back to the starting value; the item number was copied to a local above, so the steps before
  // this are unaffected.
  numPressed[Slot(category)] = 0;
  UpdateAllItems();
  ShowToastBotttom(std::string(info.applyMessage));
}

// The list may hold null entries, which are passed over.
void ShopHandler::UpdateAllItems() {
  for (ShopItemDetails* tile : itemsToUpdate)
    if (tile) tile->Refresh();
}

// A badge place the scene has not built yet is passed over; a missing picture stops the rest.
void ShopHandler::LoadBadgesforAvatars() {
  const std::string picture = shop::ItemPicture(
      ShopCategory::kBadge, record::Get(engine::Prefs(), shop::Info(ShopCategory::kBadge).applied));
  for (engine::Image* place : {badgeforMainMenu, badgeforprofilepanel, badgeforplayerfinder}) {
    if (place && !place->SetSprite(picture)) return;
  }
}

void ShopHandler::ShowToastBotttom(std::string message) {
  platform::Toast::Show(std::move(message), kShopToastSeconds);
}

void ShopHandler::notenoughCoinsToast(const std::string& count) {
  platform::Toast::Show(count + " Coins Needed to Buy", kShopToastSeconds,
                        platform::Toast::kMiddleCentre);
}

void ShopHandler::notenoughgGemsToast(const std::string& count) {
  platform::Toast::Show(count + " Gems Needed to Buy", kShopToastSeconds,
                        platform::Toast::kMiddleCentre);
}
