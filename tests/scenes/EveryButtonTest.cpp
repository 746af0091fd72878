// Walks every scene and taps every button once: nothing may crash or log an error.
#include <gtest/gtest.h>

#include "support/GameHarness.h"
#include "support/LogCapture.h"
#include "support/NamedCase.h"

namespace {

class EveryButtonTest : public testsupport::GameHarness,
                        public ::testing::WithParamInterface<const char*> {};

TEST_P(EveryButtonTest, EveryButtonCanBeTappedWithoutErrors) {
  Boot(GetParam());
  const auto paths = ButtonPaths();
  TearDown();
  for (const std::string& path : paths) {
    // The buttons are only known once the scene is up, so each tap gets its own data folder here.
    const testsupport::TempDir buttonData;
    app::GameOptions options = HeadlessOptions(GetParam());
    options.dataDir = buttonData.path();
    BootWith(options);
    testsupport::LogCapture log;
    Tap(path);
    Advance(1);
    EXPECT_TRUE(log.Lines("error").empty()) << path << ": " << log.Lines("error").front();
    TearDown();
  }
}

INSTANTIATE_TEST_SUITE_P(Scenes, EveryButtonTest,
                         ::testing::Values("Splash", "Launcher", "GameOffline"),
                         testsupport::CaseName());

}  // namespace
