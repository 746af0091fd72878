/*
 * Plans three local reminders from a rotating table of texts. ScheduleReminders first clears what
 * is pending, then checks the player's setting, and only then picks the set whose number is in the
 * preference store. The number moves on after scheduling, so each successful run uses the next
 * set; runs with notifications off leave the rotation where it was.
 */
#include "economy/NotificationManager.h"

#include <array>
#include <string_view>

#include "engine/Engine.h"
#include "platform/LocalNotifications.h"
#include "record/PrefKeys.h"

namespace {

constexpr std::string_view kChannelId = "channel_id";
constexpr std::string_view kSmallIcon = "icon_small";
constexpr int64_t kSecondsPerMinute = 60;

struct Reminder {
  int minutes;
  std::string_view title;
  std::string_view text;
};

struct ReminderSet {
  std::string_view firstTitle;
  std::string_view firstText;
  std::string_view firstIcon;
  std::string_view laterIcon;
};

// A set supplies the first reminder's words and the icons of the first two; the later texts are
// the same for all sets. The stored rotation number indexes this table, so reordering it changes
// which set comes next.
constexpr std::array<ReminderSet, 5> kSets = {{
    {"Let's Play", "Its Perfect Time to Play", "icon_large", "icon_girl1"},
    {"Someone Checked Your Profile", "Players are Waiting For You", "icon_girl2", "icon_girl3"},
    {"Let's Have Fun", "You are Missing a lot of Fun", "icon_large", "icon_girl4"},
    {"Come back!!!", "New League Just Begun", "icon_large", "icon_girl5"},
    {"New Gift Unlocked", "Spin Now To Get Free Cash", "icon_large", "icon_girl6"},
}};
constexpr Reminder kLater{180, "Someone Checked Your Profile", "Players are Waiting For You"};
constexpr Reminder kNextDay{1440, "Where Are You???", "Players are having Fun !!!"};
constexpr std::string_view kNextDayIcon = "unhappy";

void Schedule(platform::LocalNotifications& notifications, const Reminder& reminder,
              std::string_view largeIcon) {
  // Times are absolute seconds counted from now: 45 minutes adds 2700 and 1440 minutes adds 86400.
  notifications.Schedule({std::string(reminder.title), std::string(reminder.text),
                          std::string(kSmallIcon), std::string(largeIcon), std::string(kChannelId),
                          notifications.Now() + reminder.minutes * kSecondsPerMinute});
}

}  // namespace

void NotificationManager::ScheduleReminders() {
  platform::LocalNotifications& notifications = platform::LocalNotifications::Get();
  // Comes before the setting is checked, so that switched-off notifications also lose the
  // reminders already pending.
  notifications.CancelAll();
  notifications.RegisterChannel(
      {std::string(kChannelId), "Default Channel", "Generic notifications", 3});
  engine::PreferenceStore& store = engine::Prefs();
  if (record::Get(store, record::kPlayerNotification) != 1) return;
  const int number = record::Get(store, record::kNotificationNumber);
  // The number comes from the store, so it is checked before it is used as an index.
  if (number < 0 || number >= static_cast<int>(kSets.size())) return;
  const ReminderSet& set = kSets[static_cast<size_t>(number)];
  Schedule(notifications, {45, set.firstTitle, set.firstText}, set.firstIcon);
  Schedule(notifications, kLater, set.laterIcon);
  Schedule(notifications, kNextDay, kNextDayIcon);
  // Wraps at the table's end: after set 4 comes (4 + 1) % 5, which is 0.
  record::Set(store, record::kNotificationNumber, (number + 1) % static_cast<int>(kSets.size()));
}
