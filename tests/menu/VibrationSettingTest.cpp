// The vibration setting governs every vibration of the menu, its no-connection refusals included.
#include <gtest/gtest.h>

#include "menu/MenuHarness.h"
#include "platform/Vibration.h"

namespace {

// Both tests provoke the same refusal by tapping the online button offline, and differ only in the
// stored setting.
class VibrationSettingTest : public testsupport::MenuHarness {
 protected:
  int PulsesOfOfflineRefusal(int setting) {
    BootMenu(true, true);
    Prefs().SetInt("PlayerVibration", setting);
    // The pulse counter is shared and may already hold earlier pulses, so the result is the
    // difference across the tap. The setting is written before it.
    const int before = platform::Vibration::Get().pulses();
    Tap("OnlineButton");
    EXPECT_EQ(Text("Toast"), "Connect to the Internet :(");
    return platform::Vibration::Get().pulses() - before;
  }
};

TEST_F(VibrationSettingTest, TheOfflineRefusalVibratesOnlyWhileVibrationIsOn) {
  EXPECT_EQ(PulsesOfOfflineRefusal(1), 2) << "the refusal pattern is two pulses";
}

TEST_F(VibrationSettingTest, TheOfflineRefusalIsStillWithVibrationOff) {
  EXPECT_EQ(PulsesOfOfflineRefusal(0), 0);
}

}  // namespace
