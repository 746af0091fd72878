/*
 * Builds the profile card, the rename card and the picture browser, and fills the slots of
 * UserProfile with the labels it creates. The profile component has to exist before the rename
 * card, whose callback closes that card and opens the profile again. The profile picture is one
 * image shared by the hub and the picker, and the hub is told through a callback when a new
 * picture has been saved.
 */
#include "scenes/MenuProfilePanels.h"

#include <array>
#include <string_view>

#include "art/Palette.h"
#include "economy/ImagePicker.h"
#include "economy/PlayerNameInputField.h"
#include "economy/UserProfile.h"
#include "engine/TextField.h"
#include "menu/Launcher.h"
#include "record/PrefKeys.h"
#include "scenes/MenuData.h"
#include "scenes/MenuKit.h"
#include "scenes/SceneKit.h"

namespace scenes {

namespace {

using namespace menukit;

constexpr engine::Vec2 kProfileCard{940, 1500};
constexpr float kStatGap = 80;

// One row of the profile card. The field is a pointer to a member of UserProfile and names the
// slot that receives the value label; label serves as that object's name. The views point at
// string literals, which last for the whole run.
struct Statistic {
  std::string_view caption;
  std::string_view label;
  engine::Label* UserProfile::*field;
};

// The size has to match the rows. Declared as 7 with six rows listed, the last entry would hold a
// null member pointer, and AddStatistics would write through it.
constexpr std::array<Statistic, 6> kStatistics = {{
    {"Total coins", "TotalCoins", &UserProfile::TotalCoins},
    {"Coins", "CurrentMoney", &UserProfile::CurrentMoney},
    {"Games played", "GamesPlayed", &UserProfile::GamesPlayed},
    {"Games won", "GamesWon", &UserProfile::GamesWon},
    {"Win rate", "WinRate", &UserProfile::WinRate},
    {"Rank", "Rank", &UserProfile::Rank},
}};

void AddStatistics(engine::GameObject& panel, UserProfile& profile) {
  // Six rows from 150 in steps of 80 put the last one at -250. At 70 high it ends at -285, above
  // the Rename and Gallery buttons, whose top edge is at -340; a seventh row would run into them.
  float y = 150;
  for (const Statistic& statistic : kStatistics) {
    AddInk(panel, std::string(statistic.label) + "Caption", std::string(statistic.caption), 46,
           {-170, y}, {400, 70})
        .alignment.horizontal = engine::HAlign::Left;
    engine::Label& value = AddInk(panel, std::string(statistic.label), "", 48, {230, y}, {300, 70});
    value.bold = true;
    value.alignment.horizontal = engine::HAlign::Right;
    // The dot binds tighter than the member-pointer operator, so statistic.field is read first and
    // then picks the slot in profile.
    profile.*statistic.field = &value;
    y -= kStatGap;
  }
}

engine::GameObject& AddRenamePanel(engine::GameObject& canvas, UserProfile& profile) {
  engine::GameObject& panel = AddCardPanel(canvas, "RenamePanel", "Your name", {900, 700});
  engine::GameObject& fieldObject = panel.AddChild("RenameField");
  fieldObject.rect().Place({0.5f, 0.5f}, {0, 40}, {700, 120});
  fieldObject.AddComponent<engine::Image>().SetSprite("ui/button");
  auto& field = fieldObject.AddComponent<engine::TextField>();
  // The same limit as the name field of the first login, so both ways of entering a name accept
  // the same length.
  field.characterLimit = record::kPlayerNameLimit;
  field.placeholder().text = "Type your name";
  auto& entry = fieldObject.AddComponent<PlayerNameInputField>();
  entry._inputField = &field;
  // Hides this card before opening the profile, so the two cards are not left open together.
  entry.onNamed = [&panel, &profile] {
    panel.SetActive(false);
    profile.openprofilepanel();
  };
  AddButton(panel, "RenameConfirmButton", "OK", {0, -180}, [&entry] { entry.setname(); });
  return panel;
}

}  // namespace

void AddProfilePanels(engine::GameObject& canvas, engine::GameObject& home, Launcher& hub,
                      engine::Vec2 buttonAt) {
  engine::GameObject& panel = AddCardPanel(canvas, "UserProfilePanel", "Profile", kProfileCard);
  hub.UserProfilePanel = &panel;
  auto& profile = panel.AddComponent<UserProfile>();
  profile.userpanel = &panel;
  // The picture starts with no sprite. Its slot is in the hub, and the picker below is given the
  // same image, so both work on one picture.
  hub.userprofilepic = &AddPicture(panel, "ProfilePicture", "", {0, 470}, {240, 240});
  profile.MyName = &AddInk(panel, "MyName", "", 64, {0, 290}, {800, 90});
  profile.MyName->bold = true;
  AddStatistics(panel, profile);
  engine::GameObject& rename = AddRenamePanel(canvas, profile);
  auto& picker = panel.AddComponent<ImagePicker>();
  picker.LocalProfileImage = hub.userprofilepic;
  picker.browser = &AddFileBrowser(canvas, "FileBrowserPanel", "Choose a picture",
                                   "Tap a folder or a picture, or drop a picture on the window.");
  picker.onPictureSaved = [&hub] { hub.profileUploaded(); };
  AddSmallButton(panel, "RenameButton", "Rename", {-210, -400}, {360, 120},
                 [&rename] { rename.SetActive(true); });
  AddSmallButton(panel, "GalleryButton", "Gallery", {210, -400}, {360, 120},
                 [&picker] { picker.ShowMediaPicker(); });
  MakePopUp(panel, hub, {0, -580});
  AddSmallButton(home, "ProfileButton", "Profile", buttonAt, menudata::kSmallButtonSize,
                 [&profile] { profile.openprofilepanel(); });
}

}  // namespace scenes
