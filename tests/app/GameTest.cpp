// The running game as the harness boots it: what it wires between the store and the player.
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "engine/StoreTestSupport.h"
#include "platform/Toast.h"
#include "support/GameHarness.h"

namespace app {
namespace {

using ::testing::HasSubstr;

// Checks that failed preference writes reach the player as a single toast until a write succeeds.
// SetUp boots the game first, because planting the failure needs the path of its open store; only
// the Poison key is made to fail, so Coins can still be written. FailWrites runs no frame, so the
// test does that itself before it looks for the toast.
class GameTest : public testsupport::GameHarness {
 protected:
  void SetUp() override {
    Boot("Launcher");
    storetest::InjectWriteFailure(Prefs().Path(), "Poison");
  }
  void FailWrites(int count) {
    for (int i = 0; i < count; ++i) EXPECT_FALSE(Prefs().SetInt("Poison", i));
  }
};

TEST_F(GameTest, FailingWritesTellThePlayerOnceUntilAWriteSucceedsAgain) {
  const std::string message = "Progress cannot be saved: the disk is full or not writable.";
  testsupport::LogCapture log;
  FailWrites(5);
  Frame();
  ASSERT_TRUE(IsActive("Toast"));
  EXPECT_EQ(Text("Toast"), message);
  Advance(platform::Toast::kShortSeconds + 0.1);
  EXPECT_FALSE(IsActive("Toast"));

  FailWrites(3);
  Advance(0.5);
  EXPECT_FALSE(IsActive("Toast")) << "the player was told already";
  // Eight writes have failed by now, 5 and then 3, and the log must hold one warning for all of
  // them.
  const auto warnings = log.Lines("warning");
  ASSERT_EQ(warnings.size(), 1u);
  EXPECT_THAT(warnings[0], HasSubstr("cannot be saved"));

  ASSERT_TRUE(Prefs().SetInt("Coins", 100));
  FailWrites(1);
  Frame();
  EXPECT_TRUE(IsActive("Toast")) << "a new failure after a write that landed is news";
}

}  // namespace
}  // namespace app
