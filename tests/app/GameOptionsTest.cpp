// The game's command line: the renderer option takes its three choices and refuses others.
#include <gtest/gtest.h>

#include "app/GameOptions.h"

namespace app {
namespace {

TEST(GameOptionsTest, TheRendererOptionIsAutoByDefaultTakesItsChoicesAndRefusesOthers) {
  const char* none[] = {"pawnvale"};
  const auto byDefault = ParseCommandLine(1, none);
  ASSERT_TRUE(byDefault.options.has_value()) << byDefault.message;
  EXPECT_EQ(byDefault.options->renderer, engine::RendererChoice::Auto);

  struct Case {
    const char* word;
    engine::RendererChoice choice;
  };
  const Case cases[] = {{"auto", engine::RendererChoice::Auto},
                        {"software", engine::RendererChoice::Software},
                        {"accelerated", engine::RendererChoice::Accelerated}};
  for (const Case& c : cases) {
    const char* args[] = {"pawnvale", "--renderer", c.word};
    const auto parsed = ParseCommandLine(3, args);
    ASSERT_TRUE(parsed.options.has_value()) << c.word << ": " << parsed.message;
    EXPECT_EQ(parsed.options->renderer, c.choice) << c.word;
  }

  const char* bad[] = {"pawnvale", "--renderer", "vulkan"};
  const auto refused = ParseCommandLine(3, bad);
  EXPECT_FALSE(refused.options.has_value());
  EXPECT_NE(refused.exitCode, 0);
  EXPECT_NE(refused.message.find("--renderer"), std::string::npos) << refused.message;
}

}  // namespace
}  // namespace app
