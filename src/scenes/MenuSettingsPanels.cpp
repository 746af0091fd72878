/*
 * Builds the settings card from a table of switch rows and wires it to a SettingHandler on the
 * canvas. A row's member pointers tell the shared builder which image field to fill and which
 * toggle to call, so a press goes from the button straight to the handler. The switch sprites must
 * be loaded into the handler before the rows are built. The home button then swaps the mode
 * selection for this card.
 */
#include "scenes/MenuSettingsPanels.h"

#include <array>
#include <string_view>

#include "economy/NotificationManager.h"
#include "economy/SettingHandler.h"
#include "engine/Button.h"
#include "engine/Resources.h"
#include "menu/Launcher.h"
#include "scenes/MenuData.h"
#include "scenes/MenuKit.h"
#include "scenes/SceneKit.h"

namespace scenes {

namespace {

using namespace menukit;

struct SwitchRow {
  std::string_view name;
  std::string_view caption;
  engine::Image* SettingHandler::*icon;
  void (SettingHandler::*toggle)();
};

// The rows appear from top to bottom in this order. Keep the array size equal to the number of
// entries: a larger size would leave rows with null member pointers, and AddSwitch writes through
// one of them.
constexpr std::array<SwitchRow, 6> kSwitches = {{
    {"MusicSwitch", "Music", &SettingHandler::Music, &SettingHandler::ToggleMusic},
    {"SoundSwitch", "Sound", &SettingHandler::Sound, &SettingHandler::ToggleSound},
    {"VibrationSwitch", "Vibration", &SettingHandler::Vibrationimg, &SettingHandler::ToggleVibrate},
    {"NotificationSwitch", "Notifications", &SettingHandler::Notification,
     &SettingHandler::ToggleNotification},
    {"PawnMarksSwitch", "Pawn marks", &SettingHandler::PawnMarks, &SettingHandler::TogglePawnMarks},
    {"LargeTextSwitch", "Large text", &SettingHandler::LargeText, &SettingHandler::ToggleLargeText},
}};
constexpr engine::Vec2 kCardSize{900, 1300};
// The six rows sit at 380, 240, 100, -40, -180 and -320, 10 units apart at a height of 130. A
// seventh would land at -460 and run into the back button at -500.
constexpr float kFirstSwitchY = 380;
constexpr float kSwitchGap = 140;
constexpr engine::Vec2 kBackAt{0, -500};
constexpr engine::Vec2 kSwitchSize{200, 100};

void AddSwitch(engine::GameObject& panel, SettingHandler& settings, const SwitchRow& row, float y) {
  engine::GameObject& line = panel.AddChild(std::string(row.name));
  line.rect().Place({0.5f, 0.5f}, {0, y}, {760, 130});
  AddInk(line, "Caption", std::string(row.caption), 56, {-140, 0}, {420, 110}).bold = true;
  engine::GameObject& toggle = line.AddChild("Toggle");
  toggle.rect().Place({0.5f, 0.5f}, {250, 0}, kSwitchSize);
  auto& icon = toggle.AddComponent<engine::Image>(settings.Off);
  settings.*row.icon = &icon;
  // The member pointer is copied, while the handler is held by reference and must outlive the
  // button.
  toggle.AddComponent<engine::Button>().onClick.AddListener(
      [&settings, toggleSwitch = row.toggle] { (settings.*toggleSwitch)(); });
}

}  // namespace

void AddSettingsPanels(engine::GameObject& canvas, engine::GameObject& home, Launcher& hub,
                       AudioManager& sounds, engine::Vec2 buttonAt) {
  auto& reminders = canvas.AddChild("NotificationManager").AddComponent<NotificationManager>();
  // The handler lives on the canvas, so the menu music follows the setting from the menu's start.
  auto& settings = canvas.AddChild("SettingHandler").AddComponent<SettingHandler>();
  settings.On = engine::Resources::LoadSprite("ui/switch-on");
  settings.Off = engine::Resources::LoadSprite("ui/switch-off");
  settings.audiomanger = &sounds;
  settings.notifications = &reminders;
  engine::GameObject& panel = AddCardPanel(canvas, "settingpanel", "Settings", kCardSize);
  float y = kFirstSwitchY;
  for (const SwitchRow& row : kSwitches) {
    AddSwitch(panel, settings, row, y);
    y -= kSwitchGap;
  }
  AddBackHomeButton(panel, hub, kBackAt);
  hub.settingpanel = &panel;
  AddSmallButton(home, "SettingsButton", "Settings", buttonAt, menudata::kSmallButtonSize,
                 [&panel, &hub] {
                   hub.Modeselectpanel->SetActive(false);
                   panel.SetActive(true);
                 });
}

}  // namespace scenes
