// The reminders for the coming day: each start of the menu replaces the pending three with the
// next set of the rotation, or leaves none while the player has notifications switched off.
#pragma once

#include "engine/Component.h"

class NotificationManager : public engine::Component {
 public:
  // Cancels what is pending and, with notifications on, schedules the next set.
  void ScheduleReminders();

 protected:
  // At the scene's load, with the rest of the menu's start-up writes.
  void Awake() override { ScheduleReminders(); }
};
