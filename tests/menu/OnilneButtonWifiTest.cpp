// The online button's connectivity icon: a filling signal when connected, crossed out offline.
#include <gtest/gtest.h>

#include "engine/Image.h"
#include "menu/Connectivity.h"
#include "menu/MenuHarness.h"

namespace {

// The tests boot the menu through the harness and read the name of the sprite on the wifi image,
// so they compare what is on show and not the state behind it.
class OnilneButtonWifiTest : public testsupport::MenuHarness {
 protected:
  std::string Icon() {
    const auto* image = driver_->Find("OnlineButton/Wifi").object->GetComponent<engine::Image>();
    // An image without a sprite reads as an empty name, so a missing icon fails the comparison
    // instead of dereferencing null.
    return image->sprite ? image->sprite->Name() : "";
  }
};

TEST_F(OnilneButtonWifiTest, OfflineShowsTheCrossedOutIcon) {
  BootMenu(true, true);
  EXPECT_EQ(Icon(), "menu/wifioff");
  Advance(2);
  EXPECT_EQ(Icon(), "menu/wifioff");
}

TEST_F(OnilneButtonWifiTest, ConnectedTheSignalFillsUpEveryHalfSecondWhileShown) {
  BootMenu();
  if (!menu::IsConnected()) GTEST_SKIP() << "this machine has no network interface up";
  engine::GameObject& home = *driver_->Find("Modeselectpanel").object;
  home.SetActive(false);
  home.SetActive(true);  // shown again: the signal starts from its first frame
  std::vector<std::string> seen;
  for (int step = 0; step < 5; ++step) {
    // Each read comes before its half-second step, so the five fall at 0, 0.5, 1, 1.5 and 2
    // seconds, and the fifth catches the wrap from the last frame to the first.
    seen.push_back(Icon());
    Advance(0.5);
  }
  EXPECT_EQ(seen, (std::vector<std::string>{"menu/wifion1", "menu/wifion2", "menu/wifion3",
                                            "menu/wifion4", "menu/wifion1"}));
  home.SetActive(false);
  const std::string stopped = Icon();
  Advance(2);
  EXPECT_EQ(Icon(), stopped) << "a hidden icon does not animate";
}

}  // namespace
