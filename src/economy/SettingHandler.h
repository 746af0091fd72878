// The settings panel's four switches: music, sound effects, vibration and notifications. Each
// switch's state is its icon (on exactly while the icon shows `On`), is stored at once and takes
// effect at once.
#pragma once

#include "effects/AudioManager.h"
#include "engine/Component.h"
#include "engine/Image.h"
#include "engine/Sprite.h"

class NotificationManager;

class SettingHandler : public engine::Component {
 public:
  engine::SpritePtr On;
  engine::SpritePtr Off;
  engine::Image* Music = nullptr;
  engine::Image* Sound = nullptr;
  engine::Image* Vibrationimg = nullptr;
  engine::Image* Notification = nullptr;
  AudioManager* audiomanger = nullptr;
  // Turning notifications on schedules the reminders; none in a scene without one.
  NotificationManager* notifications = nullptr;

  void ToggleMusic();
  void ToggleSound();
  void ToggleVibrate();
  void ToggleNotification();

 protected:
  void Start() override;

 private:
  bool ShowsOn(const engine::Image* icon) const;
  void Show(engine::Image* icon, bool on) const;
};
