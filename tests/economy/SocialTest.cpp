// The social-network login, share and invite from the menu: the first name and the portrait the
// network gives, answers on a later frame, and coins for every share or invite that goes through.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>

#include "engine/Application.h"
#include "engine/Engine.h"
#include "engine/Image.h"
#include "engine/PictureFile.h"
#include "menu/MenuHarness.h"
#include "support/NamedCase.h"

namespace {

class SocialTest : public testsupport::MenuHarness {
 protected:
  // Lies in the test's own data folder, so the file is there only if the login under test wrote
  // it.
  std::filesystem::path Gallery() const { return dataDir_.path() / "Profilepic.jpg"; }

  // Logs in from the login panel of a player never named, typing `firstName` in the dialog.
  void LogIn(const std::string& firstName) {
    Tap("SocialLoginButton");
    ASSERT_TRUE(IsActive("SocialLoginDialog"));
    Tap("SocialNameField");
    if (!firstName.empty()) Type(firstName);
    // Confirming does not finish the login. The answer arrives on a later frame, so callers run
    // frames before they check anything.
    Tap("SocialConfirmButton");
  }

  // The buffer starts as zeros, so a missing or too short file simply fails to match. The escape
  // \x89 ends before the P because P is not a hex digit.
  bool StartsAsPng(const std::filesystem::path& file) const {
    char signature[4] = {};
    std::ifstream(file, std::ios::binary).read(signature, 4);
    return std::string_view(signature, 4) == "\x89PNG";
  }

  // For a picture loaded from disk the sprite's name is the file's path, so comparing it with
  // Gallery() tells the network picture from a built-in avatar.
  std::string HeaderPicture() {
    return driver_->Find("ProfilePic").object->GetComponent<engine::Image>()->sprite->Name();
  }
};

TEST_F(SocialTest, LoggingInStoresTheFirstNameAndShowsTheNetworkPictureWithoutTouchingTheAvatar) {
  BootMenu(false);
  // Set beforehand so that the end of the test can show that the login leaves the chosen avatar
  // alone.
  Prefs().SetInt("AppliedAvatar", 3);
  ASSERT_TRUE(IsActive("LoginPanel"));
  Tap("SocialLoginButton");
  EXPECT_EQ(engine::Engine::Get().time.timeScale(), 0) << "the network's screen covers the game";
  Tap("SocialNameField");
  Type("Ada");
  Tap("SocialConfirmButton");
  EXPECT_FALSE(IsActive("SocialLoginDialog"));
  EXPECT_EQ(engine::Engine::Get().time.timeScale(), 1);
  EXPECT_TRUE(IsActive("LoginPanel")) << "the answer comes on a later frame, not in the tap";
  Frame();
  EXPECT_FALSE(IsActive("LoginPanel"));
  EXPECT_TRUE(IsActive("Modeselectpanel"));
  Advance(1);
  EXPECT_EQ(Prefs().GetString("PlayerName", ""), "Ada");
  ASSERT_TRUE(std::filesystem::is_regular_file(Gallery()));
  EXPECT_TRUE(StartsAsPng(Gallery())) << "the network's picture is saved as PNG";
  // The signature alone would also pass for a truncated file; decoding it proves that the whole
  // picture was written.
  const auto saved = engine::ReadPicture(Gallery());
  ASSERT_TRUE(saved);
  EXPECT_EQ(saved->width, 128);
  EXPECT_EQ(saved->height, 128);
  EXPECT_EQ(Prefs().GetInt("AppliedAvatar", 0), 3) << "the file takes precedence by itself";
  EXPECT_EQ(HeaderPicture(), Gallery().string());
  EXPECT_EQ(Text("UserProfilePanel/MyName"), "Ada");
}

// The base class fills the first pair of braces, so {{"empty"}, ""} is the case name followed by
// the typed text.
struct BlankNameCase : testsupport::NamedCase {
  const char* typed;
};

// A class of its own, so that the plain tests on SocialTest need no parameter.
class SocialBlankNameTest : public SocialTest,
                            public ::testing::WithParamInterface<BlankNameCase> {};

TEST_P(SocialBlankNameTest, IsNotStoredAsThePlayerNameWhileThePictureStillComes) {
  BootMenu(false);
  LogIn(GetParam().typed);
  Advance(1);
  // Asks for the key itself, because a stored empty name would look the same as no name through
  // GetString with an empty fallback.
  EXPECT_FALSE(Prefs().HasKey("PlayerName"));
  EXPECT_TRUE(std::filesystem::is_regular_file(Gallery()));
  EXPECT_TRUE(IsActive("Modeselectpanel"));
}

INSTANTIATE_TEST_SUITE_P(Names, SocialBlankNameTest,
                         ::testing::Values(BlankNameCase{{"empty"}, ""},
                                           BlankNameCase{{"only spaces"}, "   "}),
                         testsupport::CaseName());

TEST_F(SocialTest, CancellingTheDialogKeepsTheLoginPanelAndChangesNothing) {
  BootMenu(false);
  Tap("SocialLoginButton");
  Tap("SocialCancelButton");
  Advance(1);
  EXPECT_TRUE(IsActive("LoginPanel"));
  EXPECT_FALSE(Prefs().HasKey("PlayerName"));
  EXPECT_FALSE(std::filesystem::exists(Gallery()));
  // Opening the dialog froze game time, so cancelling has to set it going again as confirming
  // does.
  EXPECT_EQ(engine::Engine::Get().time.timeScale(), 1);
}

// The copied text is checked by its start and by a part further on, which leaves the middle of the
// link open.
struct SharingCase : testsupport::NamedCase {
  const char* button;
  const char* clipboardStart;
  const char* clipboardHolds;
};

class SocialSharingTest : public SocialTest, public ::testing::WithParamInterface<SharingCase> {};

TEST_P(SocialSharingTest, PutsItsTextOnTheClipboardAndPaysEveryTimeLeavingTotalCoins) {
  BootMenu();
  SetCoins(1000);
  // A second counter with a value of its own, so a payment that wrongly reached it would show up
  // as something other than 40.
  Prefs().SetInt("TotalCoins", 40);
  Tap("ProfileButton");
  Advance(0.6);
  Tap(GetParam().button);
  EXPECT_EQ(Coins(), 1000) << "paid when the answer comes, on a later frame";
  Frame();
  const std::string clipboard = engine::App().ClipboardText();
  EXPECT_TRUE(clipboard.starts_with(GetParam().clipboardStart)) << clipboard;
  EXPECT_NE(clipboard.find(GetParam().clipboardHolds), std::string::npos) << clipboard;
  EXPECT_EQ(Coins(), 1250);
  EXPECT_EQ(Text("Toast"), "250 Coins Added");
  Advance(2.5);
  Tap(GetParam().button);
  Frame();
  EXPECT_EQ(Coins(), 1500) << "no limit on how often it pays";
  EXPECT_EQ(Prefs().GetInt("TotalCoins", 0), 40);
  // 1000 + 250 + 250 = 1500. The header writes it with a thousands separator, so it must have been
  // refreshed after the payment.
  EXPECT_EQ(Text("Header/CoinsText"), "1,500");
}

INSTANTIATE_TEST_SUITE_P(
    Buttons, SocialSharingTest,
    ::testing::Values(
        SharingCase{{"share"},
                    "UserProfilePanel/ShareButton",
                    "Play Pawnvale\nI am Playing Pawnvale Availabe on Android: https://",
                    "?id=com.pawnvale.game"},
        SharingCase{{"invite"},
                    "UserProfilePanel/InviteButton",
                    "Hey! Come and play this awesome ludo game!\nhttps://",
                    "?id=com.pawnvale.game"}),
    testsupport::CaseName());

}  // namespace
