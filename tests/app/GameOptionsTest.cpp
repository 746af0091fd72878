// The game's command line: the renderer option takes its three choices and refuses others; the
// window's size is read whole and refused, with exit status 2, when it is no size a window has.
#include <gtest/gtest.h>

#include "app/GameOptions.h"

namespace app {
namespace {

// Hands argument arrays straight to ParseCommandLine and inspects the options, exit code and
// message it returns, without starting the program. Accepted and refused inputs stand in tables,
// one parse a row. The options are empty on a refusal, so an ASSERT_TRUE comes before they are
// read.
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

  // Only a nonzero status and the option's name are asked for here; the exact status 2 is pinned
  // by the window size test.
  const char* bad[] = {"pawnvale", "--renderer", "vulkan"};
  const auto refused = ParseCommandLine(3, bad);
  EXPECT_FALSE(refused.options.has_value());
  EXPECT_NE(refused.exitCode, 0);
  EXPECT_NE(refused.message.find("--renderer"), std::string::npos) << refused.message;
}

// The count of 3 must match the array, as the parser gets no other length.
ParsedCommandLine WithWindowSize(const char* text) {
  const char* args[] = {"pawnvale", "--window-size", text};
  return ParseCommandLine(3, args);
}

TEST(GameOptionsTest, TheWindowSizeIsReadAsWidthByHeight) {
  const char* none[] = {"pawnvale"};
  const auto byDefault = ParseCommandLine(1, none);
  ASSERT_TRUE(byDefault.options.has_value());
  // The same 540 by 960 that ProgramTest expects of a screenshot taken without this option.
  EXPECT_EQ(byDefault.options->windowSize.width, 540);
  EXPECT_EQ(byDefault.options->windowSize.height, 960);

  struct Case {
    const char* text;
    int width, height;
  };
  // The last row pairs the smallest width with the largest height, which shows that both limits
  // are themselves allowed.
  const Case cases[] = {{"1920x1080", 1920, 1080},
                        {"400x400", 400, 400},
                        {"3840x2160", 3840, 2160},
                        {"100x8192", kSmallestWindowSide, kLargestWindowSide}};
  for (const Case& c : cases) {
    const auto parsed = WithWindowSize(c.text);
    ASSERT_TRUE(parsed.options.has_value()) << c.text << ": " << parsed.message;
    EXPECT_EQ(parsed.options->windowSize.width, c.width) << c.text;
    EXPECT_EQ(parsed.options->windowSize.height, c.height) << c.text;
  }
}

TEST(GameOptionsTest, AWindowSizeThatIsNoSizeIsRefusedWithExitStatusTwo) {
  // Only the first row spells out the allowed range; the others give the start of the message,
  // which is enough for a substring search. 99 lies one below the smallest side. Twenty nines
  // overflow 64 bits and must still be called out of range, not "not a number". In 1920x1080x2 the
  // first x splits the text, leaving 1080x2 as the height.
  const std::pair<const char*, const char*> cases[] = {
      {"0x960", "the width \"0\" is out of range; give a whole number from 100 to 8192"},
      {"540x0", "the height \"0\" is out of range"},
      {"-540x960", "the width \"-540\" is out of range"},
      {"540x-960", "the height \"-960\" is out of range"},
      {"99x400", "the width \"99\" is out of range"},
      {"100000x100000", "the width \"100000\" is out of range"},
      {"99999999999999999999x10", "the width \"99999999999999999999\" is out of range"},
      {"wide", "\"wide\" is not WIDTHxHEIGHT, e.g. 1920x1080"},
      {"1920*1080", "\"1920*1080\" is not WIDTHxHEIGHT"},
      {"1920x", "the height \"\" is empty"},
      {"x1080", "the width \"\" is empty"},
      {"1920x1080x2", "the height \"1080x2\" is not a number"},
      {"1920.5x1080", "the width \"1920.5\" is not a number"},
      {" 1920x1080", "the width \" 1920\" is not a number"},
  };
  for (const auto& [text, expected] : cases) {
    const auto refused = WithWindowSize(text);
    EXPECT_FALSE(refused.options.has_value()) << text;
    EXPECT_EQ(refused.exitCode, 2) << text;
    EXPECT_NE(refused.message.find(std::string("--window-size: ") + expected), std::string::npos)
        << text << " gave: " << refused.message;
  }
}

}  // namespace
}  // namespace app
