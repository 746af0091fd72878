// The profile: statistics with win rate and rank, renaming, and the gallery picture chosen in
// the file browser or dropped on the window, with every kind of bad file changing nothing.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>

#include "economy/ImagePicker.h"
#include "economy/UserProfile.h"
#include "engine/Input.h"
#include "engine/PictureFile.h"
#include "menu/MenuHarness.h"
#include "platform/FileBrowser.h"
#include "support/LogCapture.h"
#include "support/NamedCase.h"
#include "support/TempDir.h"

namespace {

// One win in 8 is 12.5 and becomes 12, while 3 in 8 is 37.5 and becomes 38, because a half goes to
// the even neighbour. No games at all gives 0% without a division by zero.
TEST(UserProfileFiguresTest, WinRateRoundsHalvesToEvenAndRankIsAThirdOfTheWins) {
  EXPECT_EQ(UserProfile::WinRateText(0, 0), "0%");
  EXPECT_EQ(UserProfile::WinRateText(8, 1), "12%");
  EXPECT_EQ(UserProfile::WinRateText(8, 3), "38%");
  EXPECT_EQ(UserProfile::WinRateText(3, 2), "67%");
  EXPECT_EQ(UserProfile::WinRateText(5, 5), "100%");
  // The third is rounded to the nearest whole number and never falls below 1: 4 wins give 1.33 and
  // rank 1, 5 give 1.67 and rank 2, 8 give 2.67 and rank 3.
  for (const auto& [won, rank] : {std::pair{0, 1}, {3, 1}, {4, 1}, {5, 2}, {8, 3}, {9, 3}})
    EXPECT_EQ(UserProfile::RankFor(won), rank) << won;
}

class ProfileTest : public testsupport::MenuHarness {
 protected:
  // The one place where the chosen picture is stored. Its absence means that no picture has been
  // taken yet.
  std::filesystem::path Gallery() { return dataDir_.path() / "Profilepic.jpg"; }
  platform::FileBrowser& Browser() {
    return *driver_->Find("FileBrowserPanel").object->GetComponent<platform::FileBrowser>();
  }
  // A 600 × 300 picture in the pictures folder.
  std::filesystem::path WidePicture() {
    const auto file = pictures_ / "wide.jpg";
    EXPECT_TRUE(engine::WriteJpeg(engine::Bitmap(600, 300, 0xff3366cc), file));
    return file;
  }
  // Rows are named after their position in the listing, so the path is turned into an index first.
  // The return leaves at the first match, and the failure is reached only when the path is not
  // listed.
  void TapRowOf(const std::filesystem::path& path) {
    const auto& entries = Browser().entries();
    for (size_t index = 0; index < entries.size(); ++index)
      if (entries[index].path == path) return Tap("Row" + std::to_string(index));
    ADD_FAILURE() << path << " is not listed";
  }

  // Must stay above pictures_, which is initialised from it. Members are built in the order they
  // are declared.
  testsupport::TempDir picturesDir_;
  std::filesystem::path pictures_ = picturesDir_.path();
};

TEST_F(ProfileTest, AFreshProfileShowsUserNoWinsAndRankOneAndWritesTheRank) {
  BootMenu();
  Prefs().DeleteKey("PlayerName");
  // A stale rank that the statistics do not support, so the 1 read back below can only have been
  // written by opening the panel.
  Prefs().SetInt("Rank", 7);
  Tap("ProfileButton");
  EXPECT_EQ(Text("UserProfilePanel/MyName"), "User");
  EXPECT_EQ(Text("UserProfilePanel/WinRate"), "0%");
  EXPECT_EQ(Text("UserProfilePanel/Rank"), "1");
  EXPECT_EQ(Prefs().GetInt("Rank", 0), 1) << "the rank is written on every refresh";
  // 5 of 8 is 62.5, which goes to the even 62, and a third of 5 rounds to 2. The panel is closed
  // and opened again because opening it is what refreshes the figures.
  Prefs().SetInt("GamesPlayed", 8);
  Prefs().SetInt("GamesWon", 5);
  Back();
  Advance(0.6);
  Tap("ProfileButton");
  EXPECT_EQ(Text("UserProfilePanel/WinRate"), "62%");
  EXPECT_EQ(Text("UserProfilePanel/Rank"), "2");
}

TEST_F(ProfileTest, RenamingStoresTheNameAsTypedAndRefusesAnEmptyOne) {
  BootMenu();
  Tap("ProfileButton");
  Advance(0.6);
  Tap("RenameButton");
  Tap("RenameField");
  // One press for each letter of the stored name "Ada", which leaves the field empty.
  for (int i = 0; i < 3; ++i) EXPECT_EQ(driver_->PressKey("Backspace"), "");
  Frame();
  Tap("RenameConfirmButton");
  EXPECT_EQ(Prefs().GetString("PlayerName", ""), "Ada") << "an empty name is refused";
  EXPECT_EQ(Text("NativeToast"), "Please Write Your Name");
  Tap("RenameField");
  // The blanks on both sides must come through unchanged in the preference and on the panel, so
  // the name is not trimmed.
  Type("  Bo ");
  Tap("RenameConfirmButton");
  EXPECT_EQ(Prefs().GetString("PlayerName", ""), "  Bo ");
  EXPECT_FALSE(IsActive("RenamePanel"));
  EXPECT_EQ(Text("UserProfilePanel/MyName"), "  Bo ");
}

TEST_F(ProfileTest, APictureChosenInTheBrowserIsSavedSmallAndReplacesTheAvatar) {
  BootMenu();
  // Starts with a built-in avatar chosen, so the change to -1, the value for a gallery picture, is
  // visible.
  Prefs().SetInt("AppliedAvatar", 3);
  const auto picture = WidePicture();
  std::filesystem::create_directory(pictures_ / "Holidays");
  std::ofstream(pictures_ / "notes.txt") << "not listed";
  Tap("ProfileButton");
  Advance(0.6);
  Tap("GalleryButton");
  ASSERT_TRUE(IsActive("FileBrowserPanel"));
  // Points the browser at the test's own folder, so the listing does not depend on where it opens
  // by default.
  Browser().Show(pictures_);
  const auto& entries = Browser().entries();
  ASSERT_EQ(entries.size(), 3u) << "up, the folder and the picture; the text file is filtered";
  // The entry leading up comes first and folders come before files, which puts the new folder at
  // index 1.
  EXPECT_EQ(entries[1].path, pictures_ / "Holidays");
  TapRowOf(picture);
  EXPECT_FALSE(IsActive("FileBrowserPanel"));
  const auto saved = engine::ReadPicture(Gallery());
  ASSERT_TRUE(saved);
  // The longer side is brought to the limit and the other follows: 600 by 300 is two to one, so
  // the height is half of it.
  EXPECT_EQ(saved->width, ImagePicker::kMaxSide);
  EXPECT_EQ(saved->height, ImagePicker::kMaxSide / 2) << "the shape is kept";
  EXPECT_EQ(Prefs().GetInt("AppliedAvatar", 0), -1);
  // No partial file may be left beside the finished picture.
  EXPECT_FALSE(std::filesystem::exists(dataDir_.path() / "Profilepic.jpg.part"));
}

TEST_F(ProfileTest, TheKeyboardWalksTheListAndEscapeCancels) {
  BootMenu();
  const auto picture = WidePicture();
  Tap("ProfileButton");
  Advance(0.6);
  Tap("GalleryButton");
  Browser().Show(pictures_);
  driver_->PressKey("Down");
  Frame();
  EXPECT_EQ(Browser().selected(), 0u) << "after the mouse, the first key only shows the ring";
  driver_->PressKey("Down");
  Frame();
  EXPECT_EQ(Browser().selected(), 1u);
  driver_->PressKey("Escape");
  Frame();
  EXPECT_FALSE(IsActive("FileBrowserPanel"));
  // Cancelling must not store anything, even though an entry was selected at the time.
  EXPECT_FALSE(std::filesystem::exists(Gallery()));
  Tap("GalleryButton");
  Browser().Show(pictures_);
  // The tap on the button puts the mouse in charge again, so the first press only brings back the
  // ring and the second moves from the entry leading up to the picture at index 1.
  for (int press = 0; press < 2; ++press) {
    driver_->PressKey("Down");
    Frame();
  }
  driver_->PressKey("Return");
  Frame();
  EXPECT_TRUE(std::filesystem::exists(Gallery())) << "Enter picks the selected picture";
}

TEST_F(ProfileTest, APictureDroppedOnTheWindowWhileTheBrowserIsOpenIsTaken) {
  BootMenu();
  const auto picture = WidePicture();
  // A dropped file is only taken while the browser is open. This one must be ignored and must not
  // be kept for when it opens later.
  engine::CurrentInput().Push(engine::FileDropped{picture.string()});
  Frame();
  EXPECT_FALSE(std::filesystem::exists(Gallery())) << "no picker is open";
  Tap("ProfileButton");
  Advance(0.6);
  Tap("GalleryButton");
  // A refused drop leaves the browser open, so the picture dropped next is still accepted.
  engine::CurrentInput().Push(engine::FileDropped{(pictures_ / "notes.txt").string()});
  Frame();
  EXPECT_TRUE(IsActive("FileBrowserPanel")) << "the filter refuses a text file";
  engine::CurrentInput().Push(engine::FileDropped{picture.string()});
  Frame();
  EXPECT_FALSE(IsActive("FileBrowserPanel"));
  EXPECT_TRUE(engine::ReadPicture(Gallery()));
}

// The make function creates the bad file at the first path. The second is a readable picture it
// may use as raw material.
struct BadPicture : testsupport::NamedCase {
  void (*make)(const std::filesystem::path& file, const std::filesystem::path& good);
};

class BadPictureTest : public ProfileTest, public ::testing::WithParamInterface<BadPicture> {};

TEST_P(BadPictureTest, ChangesNothingAndSaysSo) {
  BootMenu();
  Prefs().SetInt("AppliedAvatar", 3);
  const auto good = WidePicture();
  // Puts an earlier gallery picture in place. A failed attempt must leave it whole, and its size
  // on disk is compared to tell whether it was overwritten.
  ASSERT_TRUE(engine::WriteJpeg(engine::Bitmap(10, 10, 0xff00ff00), Gallery()));
  const auto before = std::filesystem::file_size(Gallery());
  const auto bad = pictures_ / "bad.png";
  GetParam().make(bad, good);
  testsupport::LogCapture log;
  ImagePicker& picker = *driver_->Find("UserProfilePanel").object->GetComponent<ImagePicker>();
  // Calls the picker directly, so the file reaches the reading code without passing the browser's
  // own filter.
  EXPECT_FALSE(picker.SetGalleryPicture(bad));
  EXPECT_EQ(std::filesystem::file_size(Gallery()), before) << "the old picture stays";
  EXPECT_EQ(Prefs().GetInt("AppliedAvatar", 0), 3);
  const auto warnings = log.Lines("warning");
  ASSERT_FALSE(warnings.empty());
  // rfind with position 0 can match only at the very start, so the last warning must begin with
  // this text and name the file.
  EXPECT_EQ(warnings.back().rfind("Couldn't load texture from " + bad.string(), 0), 0u)
      << warnings.back();
  EXPECT_EQ(Text("Toast"), "That picture could not be read");
}

INSTANTIATE_TEST_SUITE_P(
    Files, BadPictureTest,
    ::testing::Values(
        BadPicture{{"Huge"},
                   [](const std::filesystem::path& file, const std::filesystem::path&) {
                     // Starts with the PNG signature, so the first bytes alone do not give it
                     // away. The stream is closed at the end of this statement, before the file is
                     // resized.
                     std::ofstream(file) << "\x89PNG\r\n\x1a\n";
                     // One byte over the limit, the smallest size that has to be refused. Growing
                     // the file this way fills it with zeros without the test having to write
                     // them.
                     std::filesystem::resize_file(file, engine::kMaxPictureFileBytes + 1);
                   }},
        BadPicture{{"Truncated"},
                   [](const std::filesystem::path& file, const std::filesystem::path& good) {
                     std::filesystem::copy_file(good, file);
                     // Keeps the first third of a real picture, so the file begins correctly and
                     // the data runs out later.
                     std::filesystem::resize_file(file, std::filesystem::file_size(good) / 3);
                   }},
        BadPicture{{"NotAPicture"},
                   [](const std::filesystem::path& file, const std::filesystem::path&) {
                     std::ofstream(file) << "just some words";
                   }},
        BadPicture{{"ADirectory"},
                   [](const std::filesystem::path& file, const std::filesystem::path&) {
                     // The path exists and carries a picture's extension, but there is no file to
                     // read behind it.
                     std::filesystem::create_directory(file);
                   }}),
    testsupport::CaseName());

}  // namespace
