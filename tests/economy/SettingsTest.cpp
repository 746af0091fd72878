// The settings switches and the reminder notifications: each switch is stored and acts at once,
// and the reminders rotate, replace each other and stay away while notifications are off.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "effects/AudioManager.h"
#include "engine/Audio.h"
#include "engine/AudioSource.h"
#include "engine/Image.h"
#include "engine/Label.h"
#include "engine/Resources.h"
#include "menu/MenuHarness.h"
#include "platform/LocalNotifications.h"
#include "platform/Vibration.h"

namespace {

// Each test works on the settings panel through taps and then looks at up to three things: the
// switch icon, the stored preference and the effect itself. The helpers look the objects up anew
// on each call, so they give right answers before and after a menu restart.
class SettingsTest : public testsupport::MenuHarness {
 protected:
  // A paused track counts as not playing, and so does a game without a current audio service. A
  // false result therefore means silence, whatever the cause.
  static bool MenuMusicPlaying() {
    engine::Audio* audio = engine::Audio::Current();
    return audio && audio->music().IsPlaying() && !audio->music().IsPaused();
  }
  // The ASSERT ends only this helper when it fails; the calling test runs on and reports its own
  // failures after it.
  void OpenSettings() {
    CloseStartUpPrompts();
    Tap("SettingsButton");
    ASSERT_TRUE(IsActive("settingpanel"));
  }
  // Compares sprite pointers, which works as long as the loader hands out the same sprite for the
  // same path. Any other sprite, not just the one for off, reads as off.
  bool ShowsOn(const std::string& row) {
    const auto* icon = driver_->Find(row + "/Toggle").object->GetComponent<engine::Image>();
    return icon->sprite == engine::Resources::LoadSprite("ui/switch-on");
  }
  platform::LocalNotifications& Notifications() { return platform::LocalNotifications::Get(); }
  // Copies the titles in schedule order, so the result stays valid when a later tap or restart
  // replaces the schedule.
  std::vector<std::string> ScheduledTitles() {
    std::vector<std::string> titles;
    for (const auto& n : Notifications().Scheduled()) titles.push_back(n.title);
    return titles;
  }
  // Reloads the scene inside the running game. The preferences survive, which is what lets the
  // tests see a stored switch being read back.
  void RestartMenu() {
    game_->engine().scenes.LoadScene("Launcher");
    // The new scene starts its components in the frame after the load.
    Frame();
    Frame();
  }
  // The fake clock in seconds. It moves only when a test adds to it, so a reminder a day ahead
  // comes due without waiting.
  int64_t now_ = 1'700'000'000;
  std::vector<platform::Notification> delivered_;
  // Both lambdas capture the fixture, so the clock reads now_ at each call. Schedules made before
  // this call did not use it, so the tests restart the menu afterwards to get fire times counted
  // from now_.
  void DriveNotifications() {
    Notifications().SetClock([this] { return now_; });
    Notifications().SetDelivery(
        [this](const platform::Notification& n) { delivered_.push_back(n); });
  }
};

TEST_F(SettingsTest, AFreshInstallShowsTheFourSwitchesOnMarksAndLargeTextOffAndPlaysMusic) {
  BootMenu();
  OpenSettings();
  for (const char* row : {"MusicSwitch", "SoundSwitch", "VibrationSwitch", "NotificationSwitch"})
    EXPECT_TRUE(ShowsOn(row)) << row;
  for (const char* row : {"PawnMarksSwitch", "LargeTextSwitch"}) EXPECT_FALSE(ShowsOn(row)) << row;
  EXPECT_TRUE(MenuMusicPlaying());
}

TEST_F(SettingsTest, PawnMarksAreStoredAndShownAfterARestart) {
  BootMenu();
  OpenSettings();
  Tap("PawnMarksSwitch/Toggle");
  EXPECT_TRUE(ShowsOn("PawnMarksSwitch"));
  // The fallback -1 is a value the switch does not store, so a missing key fails the check and
  // cannot pass for off.
  EXPECT_EQ(Prefs().GetInt("PawnMarks", -1), 1);
  RestartMenu();
  Advance(kLoadingScreen);
  OpenSettings();
  EXPECT_TRUE(ShowsOn("PawnMarksSwitch"));
  Tap("PawnMarksSwitch/Toggle");
  EXPECT_EQ(Prefs().GetInt("PawnMarks", -1), 0);
}

TEST_F(SettingsTest, LargeTextEnlargesTheTextsAtOnceAndAfterARestart) {
  BootMenu();
  OpenSettings();
  const auto* title = driver_->Find("settingpanel/Title").object->GetComponent<engine::Label>();
  // The box is measured once and used for both fits, so a larger font size can only come from the
  // switch and not from a changed layout.
  const engine::Rect box = title->gameObject().LocalRect();
  const float before = title->FitIn(box.Size()).fontSize;
  Tap("LargeTextSwitch/Toggle");
  EXPECT_EQ(Prefs().GetInt("LargeText", -1), 1);
  EXPECT_GT(title->FitIn(box.Size()).fontSize, before);
  RestartMenu();
  // Checked before the settings panel is opened again, so the scale must come from the menu's
  // start. The title pointer belongs to the scene before the restart and is not used from here on.
  EXPECT_EQ(engine::Label::TextScale(), engine::Label::kLargeTextScale);
  Advance(kLoadingScreen);
  OpenSettings();
  Tap("LargeTextSwitch/Toggle");
  EXPECT_EQ(engine::Label::TextScale(), 1);
  EXPECT_EQ(Prefs().GetInt("LargeText", -1), 0);
}

TEST_F(SettingsTest, MusicOffPausesTheMenuMusicAndOnResumesIt) {
  BootMenu();
  OpenSettings();
  Tap("MusicSwitch/Toggle");
  EXPECT_FALSE(ShowsOn("MusicSwitch"));
  EXPECT_EQ(Prefs().GetInt("PlayerMusic", -1), 0);
  EXPECT_FALSE(MenuMusicPlaying());
  RestartMenu();
  EXPECT_FALSE(MenuMusicPlaying()) << "a menu started with music off stays silent";
  Advance(kLoadingScreen);
  OpenSettings();
  // This menu started silent, so the tap has to bring up music that was not heard in this scene
  // before.
  Tap("MusicSwitch/Toggle");
  EXPECT_EQ(Prefs().GetInt("PlayerMusic", -1), 1);
  EXPECT_TRUE(MenuMusicPlaying());
}

TEST_F(SettingsTest, SoundOffSilencesTheButtonSounds) {
  BootMenu();
  OpenSettings();
  Tap("SoundSwitch/Toggle");
  EXPECT_EQ(Prefs().GetInt("PlayerSound", -1), 0);
  auto* source = driver_->Find("AudioManager").object->GetComponent<engine::AudioSource>();
  auto* sounds = driver_->Find("AudioManager").object->GetComponent<AudioManager>();
  // Asks for the sound directly, so the result does not depend on whether tapping the switch makes
  // a click of its own.
  sounds->ButtonclickSound();
  EXPECT_FALSE(source->isPlaying());
  Tap("SoundSwitch/Toggle");
  sounds->ButtonclickSound();
  EXPECT_TRUE(source->isPlaying());
}

TEST_F(SettingsTest, VibrationOffStillsEveryPulseAndOnGivesOne) {
  BootMenu();
  OpenSettings();
  platform::Vibration& vibration = platform::Vibration::Get();
  // Read after the panel is open, so pulses from the taps that led here are not counted. Off must
  // leave the number as it is and on must add exactly one.
  int before = vibration.pulses();
  Tap("VibrationSwitch/Toggle");
  EXPECT_EQ(Prefs().GetInt("PlayerVibration", -1), 0);
  EXPECT_EQ(vibration.pulses(), before) << "switching off does not vibrate";
  Tap("VibrationSwitch/Toggle");
  EXPECT_EQ(vibration.pulses(), before + 1) << "switching on gives one tap pulse";
  EXPECT_EQ(Prefs().GetInt("PlayerVibration", -1), 1);
}

TEST_F(SettingsTest, NotificationsOffCancelsTheScheduleAndOnSchedulesTheNextSet) {
  BootMenu();
  ASSERT_EQ(ScheduledTitles().size(), 3u) << "the menu's start scheduled the first set";
  OpenSettings();
  Tap("NotificationSwitch/Toggle");
  EXPECT_EQ(Prefs().GetInt("PlayerNotification", -1), 0);
  EXPECT_TRUE(ScheduledTitles().empty());
  EXPECT_EQ(Prefs().GetString("ScheduledNotifications", "?"), "") << "the stored schedule too";
  RestartMenu();
  EXPECT_TRUE(ScheduledTitles().empty()) << "a start with notifications off schedules nothing";
  EXPECT_EQ(Prefs().GetInt("NotificationNumber", -1), 1) << "and does not move the rotation";
  Advance(kLoadingScreen);
  OpenSettings();
  Tap("NotificationSwitch/Toggle");
  // The first start used set 0 and stored 1. The start with notifications off left that 1 alone,
  // so switching on schedules set 1, which opens with this title.
  EXPECT_EQ(ScheduledTitles().front(), "Someone Checked Your Profile");
}

TEST_F(SettingsTest, FiveStartsRotateTheFirstMessagesAndEachReplacesThePrevious) {
  BootMenu();
  DriveNotifications();
  // Five sets and then the first again: the sixth start shows that the number wraps from 4 back to
  // 0.
  const std::vector<std::string> firsts = {"Let's Play",        "Someone Checked Your Profile",
                                           "Let's Have Fun",    "Come back!!!",
                                           "New Gift Unlocked", "Let's Play"};
  // BootMenu has already used set 0 and moved the number on, so it goes back to 0 to line the loop
  // up with the list.
  Prefs().SetInt("NotificationNumber", 0);
  for (const std::string& first : firsts) {
    RestartMenu();
    const auto& scheduled = Notifications().Scheduled();
    // Each start adds three reminders. A size of three on the second pass, and not six, shows that
    // the previous set was replaced.
    ASSERT_EQ(scheduled.size(), 3u) << first;
    EXPECT_EQ(scheduled[0].title, first);
    // The offsets are minutes turned into seconds: 45 * 60 = 2700 after now_, which stands still
    // during the loop.
    EXPECT_EQ(scheduled[0].fireTime, now_ + 45 * 60);
    EXPECT_EQ(scheduled[1].title, "Someone Checked Your Profile");
    EXPECT_EQ(scheduled[1].fireTime, now_ + 180 * 60);
    EXPECT_EQ(scheduled[2].title, "Where Are You???");
    EXPECT_EQ(scheduled[2].largeIcon, "unhappy");
    EXPECT_EQ(scheduled[2].fireTime, now_ + 1440 * 60);
    EXPECT_EQ(scheduled[0].channel, "channel_id");
    EXPECT_EQ(scheduled[0].smallIcon, "icon_small");
  }
  EXPECT_EQ(Notifications().Channels().front().name, "Default Channel");
}

TEST_F(SettingsTest, AnOutOfRangeNumberSchedulesNothingAndStays) {
  BootMenu();
  // The sets are numbered 0 to 4, so 7 names none. The boot before this scheduled a valid set, so
  // the empty list below also shows that a start drops the old schedule when it has nothing to
  // replace it with.
  Prefs().SetInt("NotificationNumber", 7);
  RestartMenu();
  EXPECT_TRUE(ScheduledTitles().empty());
  EXPECT_EQ(Prefs().GetInt("NotificationNumber", -1), 7);
}

TEST_F(SettingsTest, AReminderIsShownWhenDueAndOnlyThen) {
  BootMenu();
  DriveNotifications();
  RestartMenu();
  // One second short of the first reminder, 2699 s after the start; the next step lands exactly on
  // its fire time, which already counts as due.
  now_ += 45 * 60 - 1;
  Frame();
  EXPECT_TRUE(delivered_.empty());
  now_ += 1;
  Frame();
  ASSERT_EQ(delivered_.size(), 1u);
  EXPECT_EQ(delivered_[0].text, "Players are Waiting For You");
  EXPECT_EQ(ScheduledTitles().size(), 2u) << "a shown reminder leaves the schedule";
  // The clock now stands 45 + 1440 = 1485 minutes after the start, past the reminders at 180 and
  // 1440 minutes, so one frame delivers both.
  now_ += 1440 * 60;
  Frame();
  EXPECT_EQ(delivered_.size(), 3u);
  EXPECT_TRUE(ScheduledTitles().empty());
}

}  // namespace
