// One avatar of the shop's avatar list: bought once with gems, then applied as the player's
// picture in place of a gallery picture.
#pragma once

#include <optional>
#include <string>

#include "engine/Component.h"
#include "engine/Signal.h"
#include "record/Wallet.h"

class AudioManager;
class Launcher;

class AvatarButton : public engine::Component {
 public:
  // Children by position.
  static constexpr size_t kImageChild = 0;
  static constexpr size_t kLabelChild = 1;     // its first child is the button label
  static constexpr size_t kPriceTagChild = 2;  // its first child shows the price

  int number = 0;
  int price = 0;                 // gems
  std::string PlayerprefsValue;  // the ownership key
  int AppliedAvatarNum = -1;
  // Fires after a purchase; the avatar achievement is reported from here.
  engine::Signal<> onBought;

  // Applies an owned avatar; buys it first when the gems are there.
  void BuyAvatar();
  void ApplyAvatar();

 protected:
  void Start() override;

 private:
  void ShowOwnership();
  void SetLabel(std::string text);
  void HidePriceTag();
  record::Wallet& PlayerWallet();

  Launcher* launcher_ = nullptr;
  AudioManager* audiomanager_ = nullptr;
  std::optional<record::Wallet> wallet_;
};
