// The shop's controller: opens the preview of a tile, asks for the rewarded videos that unlock
// an item, marks it owned once its videos are watched, applies it, and shows the applied badge
// wherever the player's badge appears.
#pragma once

#include <array>
#include <string>
#include <vector>

#include "effects/AudioManager.h"
#include "engine/Component.h"
#include "engine/GameObject.h"
#include "engine/Image.h"
#include "engine/Label.h"
#include "engine/Sprite.h"
#include "shop/ShopCatalog.h"

class Launcher;
class ShopItemDetails;

// One category's preview panel, set in the scene.
struct ShopPreview {
  engine::GameObject* ImagePanel = nullptr;
  engine::Image* bgPanel = nullptr;
  engine::GameObject* buybtn = nullptr;  // its second child is its icon
  engine::GameObject* applybtn = nullptr;
  engine::Label* price = nullptr;
};

class ShopHandler : public engine::Component {
 public:
  // The pressed item number of each category, in ShopCategory order.
  std::array<int, shop::kCategoryCount> numPressed{};
  std::array<ShopPreview, shop::kCategoryCount> previews;
  std::vector<engine::SpritePtr> Pawnssprites;
  std::vector<engine::SpritePtr> Dicesprites;
  std::vector<ShopItemDetails*> itemsToUpdate;
  engine::Image* badgeforMainMenu = nullptr;
  engine::Image* badgeforprofilepanel = nullptr;
  engine::Image* badgeforplayerfinder = nullptr;
  Launcher* launcher = nullptr;
  AudioManager* audiomanager = nullptr;

  void ThemesSelectBtnPressed(int val) { SelectPressed(shop::ShopCategory::kTheme, val); }
  void BoardsSelectBtnPressed(int val) { SelectPressed(shop::ShopCategory::kBoard, val); }
  void PawnSelectBtnPressed(int val) { SelectPressed(shop::ShopCategory::kPawn, val); }
  void DiceSelectBtnPressed(int val) { SelectPressed(shop::ShopCategory::kDice, val); }
  void BadgeSelectBtnPressed(int val) { SelectPressed(shop::ShopCategory::kBadge, val); }
  void BuyTheme() { Watch(shop::ShopCategory::kTheme); }
  void BuyBoard() { Watch(shop::ShopCategory::kBoard); }
  void Buypawn() { Watch(shop::ShopCategory::kPawn); }
  void BuyDice() { Watch(shop::ShopCategory::kDice); }
  void BuyBadge() { Watch(shop::ShopCategory::kBadge); }
  void ApplyTheme() { Apply(shop::ShopCategory::kTheme); }
  void AppleBoard() { Apply(shop::ShopCategory::kBoard); }
  void ApplyPawn() { Apply(shop::ShopCategory::kPawn); }
  void ApplyDice() { Apply(shop::ShopCategory::kDice); }
  void AppleBadge() { Apply(shop::ShopCategory::kBadge); }
  void successTheme() { VideoCompleted(shop::ShopCategory::kTheme); }
  void SuccessBoard() { VideoCompleted(shop::ShopCategory::kBoard); }
  void successPawn() { VideoCompleted(shop::ShopCategory::kPawn); }
  void succesdice() { VideoCompleted(shop::ShopCategory::kDice); }
  void successBadge() { VideoCompleted(shop::ShopCategory::kBadge); }

  // The open preview of a category at a tile's position, its watch, apply and completed video.
  void SelectPressed(shop::ShopCategory category, int val);
  void Watch(shop::ShopCategory category);
  void Apply(shop::ShopCategory category);
  void VideoCompleted(shop::ShopCategory category);
  // A failed or skipped video changes nothing.
  void failure() {}

  void UpdateAllItems();
  void LoadBadgesforAvatars();
  // The shop panel was shown.
  void ShopOpened() { LoadBadgesforAvatars(); }
  static void ShowToastBotttom(std::string message);
  static void notenoughCoinsToast(const std::string& count);
  static void notenoughgGemsToast(const std::string& count);

 protected:
  void Start() override;
  void OnEnable() override { ShopOpened(); }
  // Leaving the shop closes an open preview with it.
  void OnDisable() override;

 private:
  ShopPreview& PreviewOf(shop::ShopCategory category);
  engine::SpritePtr PreviewPicture(shop::ShopCategory category, int val) const;
  void ShowProgress(shop::ShopCategory category, int item, int watched);
  // Shows apply instead of watch when `owned`, watch instead of apply otherwise.
  void ShowButtons(shop::ShopCategory category, bool owned);
  void MarkOwnedWithCoins(shop::ShopCategory category, int item);
};
