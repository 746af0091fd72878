/*
 * Keeps the switch icons, the stored settings and their live effects in step. Start paints each
 * icon from the store; from then on a toggle reads the icon, flips it, stores the new value and
 * applies any effect. The icons must therefore be painted before a toggle is used, or the flip
 * starts from the wrong state.
 */
#include "economy/SettingHandler.h"

#include "economy/NotificationManager.h"
#include "effects/DeviceVibration.h"
#include "effects/MenuMusic.h"
#include "engine/Engine.h"
#include "engine/Label.h"
#include "engine/Scene.h"
#include "platform/LocalNotifications.h"
#include "record/PrefKeys.h"
#include "record/SceneNames.h"

namespace {

bool InMenuScene() {
  const engine::Scene* scene = engine::Engine::Get().scenes.activeScene();
  return scene && scene->name() == record::kLauncher;
}

// Exactly 1 means on; any other stored value reads as off.
bool IsOn(const record::IntKey& key) { return record::Get(engine::Prefs(), key) == 1; }

void Store(const record::IntKey& key, bool on) { record::Set(engine::Prefs(), key, on ? 1 : 0); }

// The menu's tune follows the switch; while the player's songs hold the stream it stays quiet.
void FollowMusicSetting(bool on) {
  MenuMusic* music = engine::Engine::Get().scenes.FindObjectOfType<MenuMusic>(true);
  // A scene without menu music is normal, and the setting is then only stored.
  if (!music) return;
  if (on) {
    music->Play();
  } else {
    music->Pause();
  }
}

}  // namespace

// Reads the store rather than taking a value, so callers must store a changed switch first.
void FollowLargeTextSetting() {
  engine::Label::SetTextScale(IsOn(record::kLargeText) ? engine::Label::kLargeTextScale : 1);
}

void SettingHandler::Start() {
  const bool music = IsOn(record::kPlayerMusic);
  Show(Music, music);
  // Outside the menu the settings show the switch and leave the music as it is.
  if (InMenuScene()) {
    FollowMusicSetting(music);
  }
  Show(Sound, IsOn(record::kPlayerSound));
  Show(Vibrationimg, IsOn(record::kPlayerVibration));
  Show(Notification, IsOn(record::kPlayerNotification));
  Show(PawnMarks, IsOn(record::kPawnMarks));
  Show(LargeText, IsOn(record::kLargeText));
}

bool SettingHandler::ShowsOn(const engine::Image* icon) const {
  // A missing icon or a missing `On` sprite reads as off; without the second check, two null
  // sprites would compare equal and read as on.
  return icon && On && icon->sprite == On;
}

void SettingHandler::Show(engine::Image* icon, bool on) const {
  if (icon) icon->sprite = on ? On : Off;
}

void SettingHandler::ToggleMusic() {
  const bool on = !ShowsOn(Music);
  Show(Music, on);
  Store(record::kPlayerMusic, on);
  FollowMusicSetting(on);
}

void SettingHandler::ToggleSound() {
  const bool on = !ShowsOn(Sound);
  Show(Sound, on);
  Store(record::kPlayerSound, on);
}

void SettingHandler::ToggleVibrate() {
  const bool on = !ShowsOn(Vibrationimg);
  // The pulse comes after the setting is on, so the player feels what was switched on.
  Show(Vibrationimg, on);
  Store(record::kPlayerVibration, on);
  if (on) effects::TapVibration();
}

void SettingHandler::ToggleNotification() {
  const bool on = !ShowsOn(Notification);
  Show(Notification, on);
  Store(record::kPlayerNotification, on);
  if (!on) {
    // Switching off must also remove reminders scheduled earlier, which would otherwise still
    // appear.
    platform::LocalNotifications::Get().CancelAll();
  } else if (notifications) {
    // ScheduleReminders checks the stored setting itself, so the store above has to come first.
    notifications->ScheduleReminders();
  }
}

void SettingHandler::TogglePawnMarks() {
  const bool on = !ShowsOn(PawnMarks);
  Show(PawnMarks, on);
  Store(record::kPawnMarks, on);
}

void SettingHandler::ToggleLargeText() {
  const bool on = !ShowsOn(LargeText);
  Show(LargeText, on);
  Store(record::kLargeText, on);
  // Takes the scale from the value just stored, so it must stay after the store.
  FollowLargeTextSetting();
}
