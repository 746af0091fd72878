// The settings panel's switches: music, sound effects, vibration, notifications, pawn marks and
// large text. Each switch's state is its icon (on exactly while the icon shows `On`), is stored at
// once and takes effect at once; pawn marks from the next match.
#pragma once

#include "effects/AudioManager.h"
#include "engine/Component.h"
#include "engine/Image.h"
#include "engine/Sprite.h"

class NotificationManager;

// Sets the labels' text scale from the large-text switch in the store.
void FollowLargeTextSetting();

class SettingHandler : public engine::Component {
 public:
  engine::SpritePtr On;
  engine::SpritePtr Off;
  engine::Image* Music = nullptr;
  engine::Image* Sound = nullptr;
  engine::Image* Vibrationimg = nullptr;
  engine::Image* Notification = nullptr;
  engine::Image* PawnMarks = nullptr;
  engine::Image* LargeText = nullptr;
  AudioManager* audiomanger = nullptr;
  // Turning notifications on schedules the reminders; none in a scene without one.
  NotificationManager* notifications = nullptr;

  void ToggleMusic();
  void ToggleSound();
  void ToggleVibrate();
  void ToggleNotification();
  void TogglePawnMarks();
  void ToggleLargeText();

 protected:
  void Start() override;

 private:
  bool ShowsOn(const engine::Image* icon) const;
  void Show(engine::Image* icon, bool on) const;
};
