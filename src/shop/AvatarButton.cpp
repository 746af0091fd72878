/*
 * Sells one avatar for gems and makes it the player's picture. Start reads ownership and the
 * applied number from the preferences and writes the result into the child labels. BuyAvatar
 * serves both states: it spends the gems and marks the avatar owned, or passes an owned one on to
 * ApplyAvatar, so buying and applying take two calls. The buttons share their state through the
 * preferences, and ApplyAvatar resets the labels of the whole list before it sets its own.
 */
#include "shop/AvatarButton.h"

#include <filesystem>

#include "effects/AudioManager.h"
#include "effects/DeviceVibration.h"
#include "engine/Engine.h"
#include "engine/Image.h"
#include "engine/Label.h"
#include "menu/Launcher.h"
#include "platform/Toast.h"
#include "record/PlayerPicture.h"
#include "record/PrefKeys.h"
#include "shop/ChildParts.h"

namespace {
constexpr double kAvatarToastSeconds = 2;
constexpr std::string_view kAvatarPrefix = "Avatars/";
}  // namespace

void AvatarButton::Start() {
  launcher_ = engine::Engine::Get().scenes.FindObjectOfType<Launcher>(true);
  audiomanager_ = engine::Engine::Get().scenes.FindObjectOfType<AudioManager>(true);
  if (auto* image = shop::ChildPart<engine::Image>(&gameObject(), kImageChild))
    image->SetSprite(record::Numbered(kAvatarPrefix, number));
  if (auto* tag = shop::ChildPart<engine::Label>(gameObject().Child(kPriceTagChild), 0))
    tag->text = std::to_string(price);
  const engine::PreferenceStore& store = engine::Prefs();
  AppliedAvatarNum = record::Get(store, record::kAppliedAvatar);
  const bool owned = record::IsOwned(store, PlayerprefsValue);
  if (owned) HidePriceTag();
  ShowOwnership();
  // Comes after ShowOwnership, which would otherwise replace the label with Apply or Buy.
  if (AppliedAvatarNum == number) SetLabel("Applied");
}

// An avatar not owned yet keeps saying what a tap does: it is bought, not applied.
void AvatarButton::ShowOwnership() {
  SetLabel(record::IsOwned(engine::Prefs(), PlayerprefsValue) ? "Apply" : "Buy");
}

void AvatarButton::BuyAvatar() {
  if (record::IsOwned(engine::Prefs(), PlayerprefsValue)) {
    ApplyAvatar();
    return;
  }
  // A refused payment returns before anything is stored, so the ownership mark below is written
  // only after Spend has succeeded.
  if (!PlayerWallet().Spend(record::Currency::kGems, price)) {
    platform::Toast::Show("Gems not Enough, Buy from Store :(", kAvatarToastSeconds);
    effects::RefusalVibration();
    return;
  }
  record::MarkOwned(engine::Prefs(), PlayerprefsValue);
  HidePriceTag();
  SetLabel("Apply");
  if (audiomanager_) audiomanager_->CoinSoundPlay();
  if (launcher_) launcher_->UpdateCoins();
  platform::Toast::Show("Avatar Bought for " + std::to_string(price) + " Gems",
                        kAvatarToastSeconds);
  onBought.Invoke();
}

void AvatarButton::ApplyAvatar() {
  platform::Toast::Show("Avatar Applied!", kAvatarToastSeconds);
  engine::PreferenceStore& store = engine::Prefs();
  record::Set(store, record::kAppliedAvatar, number);
  AppliedAvatarNum = record::Get(store, record::kAppliedAvatar);
  if (launcher_ && launcher_->AvatarContentPanel) {
    // The loop can reach this button as well, which is why its own label is set to Applied only
    // afterwards.
    for (const auto& avatar : launcher_->AvatarContentPanel->Children())
      if (auto* other = avatar->GetComponent<AvatarButton>()) other->ShowOwnership();
  }
  SetLabel("Applied");
  // The gallery picture wins over an avatar, so applying one removes it.
  std::error_code ignored;
  // The overload with an error code reports failure without throwing, so a player who has no
  // gallery picture passes through here unharmed.
  std::filesystem::remove(record::GalleryPicturePath(), ignored);
  if (launcher_) launcher_->profileUploaded();
}

void AvatarButton::SetLabel(std::string text) {
  if (auto* label = shop::ChildPart<engine::Label>(gameObject().Child(kLabelChild), 0))
    label->text = std::move(text);
}

void AvatarButton::HidePriceTag() {
  if (engine::GameObject* tag = gameObject().Child(kPriceTagChild)) tag->SetActive(false);
}

// The wallet is made on first use and kept for later purchases.
record::Wallet& AvatarButton::PlayerWallet() {
  if (!wallet_) wallet_.emplace(engine::Prefs());
  return *wallet_;
}
