// Sharing lands on the clipboard of the engine's application services.
#include <gtest/gtest.h>

#include "engine/Application.h"
#include "platform/Share.h"
#include "support/GameHarness.h"

namespace {

// Shares two texts in the booted Launcher scene and reads the clipboard after each.
class ShareTest : public testsupport::GameHarness {
 protected:
  void SetUp() override { Boot("Launcher"); }
};

TEST_F(ShareTest, SharedTextIsOnTheClipboardReadyToPasteAndTheNextShareReplacesIt) {
  ASSERT_TRUE(platform::ShareText("invite", "Come and play"));
  EXPECT_EQ(engine::App().ClipboardText(), "Come and play");
  ASSERT_TRUE(platform::ShareText("result", "I won"));
  EXPECT_EQ(engine::App().ClipboardText(), "I won");
  // The record of the last shared text has to move on with the clipboard, not stay at the first
  // share.
  EXPECT_EQ(platform::LastSharedText(), "I won");
}

}  // namespace
