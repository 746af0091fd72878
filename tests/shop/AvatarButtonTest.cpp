// The avatar list: prices in gems through the wallet, buying, applying in place of a gallery
// picture, and the applied label of a fresh record.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>

#include "record/PlayerPicture.h"
#include "record/Wallet.h"
#include "shop/AvatarButton.h"
#include "shop/ShopFixture.h"

namespace {

// Works the avatar tiles of the headless shop and checks what each step leaves in the stored
// preferences, on the labels and in the sound and vibration counters. A test boots the menu, opens
// the Avatars tab and then acts on a tile, either by calling BuyAvatar directly or by tapping it.
// What the tests prepare goes through the preferences: gem balance, ownership marks and applied
// number. Buying and applying are separate steps, so each is checked not to do the other's work.
class AvatarButtonTest : public testsupport::ShopFixture {
 protected:
  void SetGems(int gems) {
    ASSERT_TRUE(record::Wallet(Prefs()).Set(record::Currency::kGems, gems));
  }
  // Reads the stored key instead of asking the wallet, so a check sees what a purchase left in the
  // record.
  int Gems() { return Prefs().GetInt("Gems", 0); }
  static std::string Avatar(int number) {
    return "AvatarsGrid/Content/Avatar" + std::to_string(number);
  }
  AvatarButton& AvatarAt(int number) { return Part<AvatarButton>(Avatar(number)); }
};

TEST_F(AvatarButtonTest, AFreshRecordShowsNoAvatarApplied) {
  BootMenu();
  OpenShop("Avatars");
  EXPECT_EQ(Text(Avatar(0) + "/Button/ButtonText"), "Buy");
  // Avatars count from 0, so "none applied" has to be -1; a 0 here would mean that the first
  // avatar is worn.
  EXPECT_EQ(AvatarAt(0).AppliedAvatarNum, -1);
  EXPECT_EQ(Text(Avatar(0) + "/PriceTag/Price"), std::to_string(AvatarAt(0).price));
  EXPECT_EQ(SpriteOf(Avatar(3) + "/Image"), "Avatars/3");
}

TEST_F(AvatarButtonTest, AnAvatarCostingFiftyGemsIsRefusedWithFortyNineAndBoughtWithFifty) {
  BootMenu();
  OpenShop("Avatars");
  AvatarButton& avatar = AvatarAt(12);
  ASSERT_EQ(avatar.price, 50);
  int bought = 0;
  avatar.onBought.AddListener([&bought] { ++bought; });
  SetGems(49);
  // Pulses() is a running count, so the refusal is measured as the difference from this reading.
  const int pulses = Pulses();
  avatar.BuyAvatar();
  EXPECT_EQ(Gems(), 49);
  EXPECT_EQ(Text("Toast"), "Gems not Enough, Buy from Store :(");
  EXPECT_EQ(Pulses() - pulses, 2) << "the refusal pattern";
  EXPECT_FALSE(record::IsOwned(Prefs(), avatar.PlayerprefsValue));
  EXPECT_EQ(bought, 0);

  SetGems(50);
  // A sound left over from before the purchase would otherwise satisfy CoinSoundPlays() below.
  Hush();
  avatar.BuyAvatar();
  EXPECT_EQ(Gems(), 0);
  EXPECT_TRUE(record::IsOwned(Prefs(), avatar.PlayerprefsValue));
  EXPECT_EQ(Text("Toast"), "Avatar Bought for 50 Gems");
  EXPECT_FALSE(IsActive(Avatar(12) + "/PriceTag"));
  EXPECT_TRUE(CoinSoundPlays());
  EXPECT_EQ(Text("Header/GemsText"), "0");
  EXPECT_EQ(bought, 1);
  EXPECT_EQ(Prefs().GetInt("AppliedAvatar", -1), -1) << "buying does not apply";
}

TEST_F(AvatarButtonTest, ApplyingAnOwnedAvatarDeletesTheGalleryPictureAndOpensTheProfile) {
  BootMenu();
  // Avatars 0 and 1 are owned and 1 is applied, so tapping 0 must move the "Applied" label: 1
  // drops back to "Apply", while 2, which has no mark, keeps "Buy".
  Prefs().SetString(record::Numbered("AvatarBuought", 0), "AvatarBuought0");
  Prefs().SetString(record::Numbered("AvatarBuought", 1), "AvatarBuought1");
  Prefs().SetInt("AppliedAvatar", 1);
  // The unnamed stream closes at the end of the statement, so the file is complete on disk before
  // the shop opens. Only its existence matters here.
  std::ofstream(record::GalleryPicturePath()) << "not really a picture";
  OpenShop("Avatars");
  EXPECT_EQ(Text(Avatar(1) + "/Button/ButtonText"), "Applied");
  EXPECT_FALSE(IsActive(Avatar(1) + "/PriceTag"));
  Tap(Avatar(0));
  EXPECT_EQ(Prefs().GetInt("AppliedAvatar", -1), 0);
  EXPECT_EQ(Text("Toast"), "Avatar Applied!");
  EXPECT_EQ(Text(Avatar(0) + "/Button/ButtonText"), "Applied");
  EXPECT_EQ(Text(Avatar(1) + "/Button/ButtonText"), "Apply");
  EXPECT_EQ(Text(Avatar(2) + "/Button/ButtonText"), "Buy") << "an avatar not owned is still bought";
  EXPECT_FALSE(std::filesystem::exists(record::GalleryPicturePath()));
  EXPECT_TRUE(IsActive("UserProfilePanel"));
  EXPECT_GT(driver_->Find("UserProfilePanel").object->SiblingIndex(),
            driver_->Find("shoppanel").object->SiblingIndex())
      << "the profile opens above the shop, not hidden behind it";
  Advance(3);
  EXPECT_EQ(SpriteOf("Header/ProfilePic"), "Avatars/0");
}

}  // namespace
