// Toggles: clicks flip the value, the checkmark follows, notices only on change.
#include <gtest/gtest.h>

#include <vector>

#include "HeadlessUi.h"
#include "engine/Image.h"
#include "engine/Toggle.h"

namespace engine {
namespace {

using testing::HeadlessUi;

TEST(ToggleTest, ClicksFlipItAndTheCheckmarkFollows) {
  // Declared before the bed so that it outlives the listener that writes to it.
  std::vector<bool> changes;
  HeadlessUi ui;
  GameObject& box = ui.Box("Sound", {100, 100, 200, 200});
  box.AddComponent<Image>();
  auto& toggle = box.AddComponent<Toggle>();
  // Covers canvas 150 to 250, so once it shows, a tap at (200, 200) lands on the checkmark and
  // must still reach the toggle on its parent.
  auto& check = ui.Box("Check", {50, 50, 100, 100}, &box).AddComponent<Image>();
  toggle.graphic = &check;
  toggle.onValueChanged.AddListener([&changes](bool on) { changes.push_back(on); });
  ui.Frame();
  EXPECT_FALSE(check.enabled()) << "off at first";

  ui.Tap({200, 200});
  EXPECT_TRUE(toggle.isOn());
  EXPECT_TRUE(check.enabled());
  ui.Tap({200, 200});
  EXPECT_FALSE(toggle.isOn());
  EXPECT_EQ(changes, (std::vector<bool>{true, false}));

  // Turns it on silently, so the SetIsOn(true) that follows finds the value unchanged and tells
  // nobody.
  toggle.SetIsOnWithoutNotify(true);
  toggle.SetIsOn(true);
  EXPECT_EQ(changes.size(), 2u) << "no notice without a change";
  EXPECT_TRUE(check.enabled());

  toggle.interactable = false;
  ui.Tap({200, 200});
  EXPECT_TRUE(toggle.isOn());
}

}  // namespace
}  // namespace engine
