// The social network's buttons, its login dialog and the pictures it keeps for its users.
#include "scenes/MenuSocialPanels.h"

#include <cstdint>
#include <string_view>

#include "art/Cairo.h"
#include "art/OpponentPictures.h"
#include "economy/SocialScript.h"
#include "engine/TextField.h"
#include "menu/Launcher.h"
#include "platform/SocialLoginDialog.h"
#include "platform/SocialNetwork.h"
#include "record/PrefKeys.h"
#include "scenes/MenuKit.h"
#include "scenes/SceneKit.h"

namespace scenes {

namespace {

using namespace menukit;

constexpr engine::Vec2 kDialogCard{900, 760};
constexpr engine::Vec2 kProfileButtonSize{220, 110};

// The same first name always gets the same portrait, on every run.
int PortraitFor(std::string_view firstName) {
  // Mixes one byte at a time into a 32-bit value, letting the multiplication wrap. std::hash would
  // not do here, since its results may differ between runs of a program. An empty name leaves the
  // start value and so still gets a valid portrait.
  uint32_t hash = 2166136261u;
  // Reading the bytes as unsigned gives accented letters the same value whether plain char is
  // signed or not.
  for (const unsigned char c : firstName) hash = (hash ^ c) * 16777619u;
  // The remainder is taken while the value is unsigned, so the index lies between 0 and
  // kOpponentPictureCount - 1. Changing that count can give a name a different portrait.
  return static_cast<int>(hash % art::kOpponentPictureCount);
}

engine::Bitmap DrawUserPicture(std::string_view firstName, int width, int height) {
  const int portrait = PortraitFor(firstName);
  return art::DrawBitmap(
      width, height, [&](cairo_t* cr) { art::DrawOpponentPicture(cr, portrait, width, height); });
}

void AddLoginDialog(engine::GameObject& canvas) {
  engine::GameObject& holder = canvas.AddChild("SocialLogin");
  holder.rect().Stretch();
  // The component sits on the holder and not on the card, so hiding the card does not deactivate
  // the dialog itself.
  auto& dialog = holder.AddComponent<platform::SocialLoginDialog>();
  engine::GameObject& panel = AddCardPanel(holder, "SocialLoginDialog", "Log in", kDialogCard);
  AddInk(panel, "Prompt", "Your first name", 48, {0, 160}, {800, 80});
  engine::GameObject& fieldObject = panel.AddChild("SocialNameField");
  fieldObject.rect().Place({0.5f, 0.5f}, {0, 40}, {700, 120});
  fieldObject.AddComponent<engine::Image>().SetSprite("ui/button");
  auto& field = fieldObject.AddComponent<engine::TextField>();
  field.characterLimit = record::kPlayerNameLimit;
  field.placeholder().text = "First name";
  dialog.panel = &panel;
  dialog.nameField = &field;
  AddSmallButton(panel, "SocialConfirmButton", "Log in", {-180, -180}, {320, 120},
                 [&dialog] { dialog.Confirm(); });
  AddSmallButton(panel, "SocialCancelButton", "Cancel", {180, -180}, {320, 120},
                 [&dialog] { dialog.Cancel(); });
}

}  // namespace

// Both panels are dereferenced without a check, and Modeselectpanel is copied as it stands now, so
// the hub needs its login, profile and mode panels before this call.
void AddSocialPanels(engine::GameObject& canvas, Launcher& hub) {
  platform::SocialNetwork::Get().drawPicture = DrawUserPicture;
  AddLoginDialog(canvas);
  engine::GameObject& login = *hub.LoginPanel;
  auto& social = login.AddComponent<SocialScript>();
  social.launher = &hub;
  social.LoginPanel = hub.LoginPanel;
  social.Modeselectpanel = hub.Modeselectpanel;
  social.ChangeAllAvatars = [&hub] { hub.ChangeAllAvatars(); };
  AddButton(login, "SocialLoginButton", "Social login", {0, -380},
            [&social] { social.SocialLogin(); });
  engine::GameObject& profile = *hub.UserProfilePanel;
  // Without a MyName object under the profile, PlayerName is left as it was constructed.
  if (engine::GameObject* name = profile.FindDescendant("MyName"))
    social.PlayerName = name->GetComponent<engine::Label>();
  AddSmallButton(profile, "ShareButton", "Share", {-290, -580}, kProfileButtonSize,
                 [&social] { social.SocialShare(); });
  AddSmallButton(profile, "InviteButton", "Invite", {290, -580}, kProfileButtonSize,
                 [&social] { social.SocialGameRequest(); });
}

}  // namespace scenes
