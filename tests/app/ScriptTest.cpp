/*
 * Checks the script parser alone, with no game running: text goes into ParseScript, and the tests
 * read the commands or the error that come back. One test parses a script that is valid throughout
 * and looks at the fields filled in for each kind of command. The other feeds in faulty scripts
 * and looks for a fragment of the expected message. Together they fix the rule that a result
 * carries either commands or an error, not both.
 */
#include <gtest/gtest.h>

#include "app/Script.h"

namespace app {
namespace {

TEST(ScriptTest, ParsesEveryCommandWithItsArguments) {
  const ParsedScript script = ParseScript(
      "# a comment\n"
      "tap Modeselectpanel/OnlineButton\n"
      "\n"
      "back\n"
      "type Ada Lovelace\n"
      "type \"  padded \"\n"
      "wait 1.5\n"
      "wait-until-active LoginPanel 10\n"
      "expect-text Title \"Say \\\"hi\\\"\"\n"
      "expect-pref Coins 5000\n"
      "set-pref PlayerName \"Ada\"\n"
      "screenshot /tmp/x.png\n"
      "next-throws 6 6 3\n"
      "key Escape\n"
      "key space\n"
      "window-size 1920x1080\n"
      "quit\n");
  ASSERT_EQ(script.error, "");
  ASSERT_EQ(script.commands.size(), 15u);
  EXPECT_EQ(script.commands[0].op, ScriptOp::Tap);
  EXPECT_EQ(script.commands[0].line, 2);
  EXPECT_EQ(script.commands[0].args[0].text, "Modeselectpanel/OnlineButton");
  // Unquoted text after "type" stays one argument, inner space included, while the next case shows
  // that quotes are what keeps leading and trailing spaces.
  EXPECT_EQ(script.commands[2].args[0].text, "Ada Lovelace");
  EXPECT_EQ(script.commands[3].args[0].text, "  padded ");
  EXPECT_DOUBLE_EQ(script.commands[4].seconds, 1.5);
  EXPECT_DOUBLE_EQ(script.commands[5].seconds, 10);
  EXPECT_EQ(script.commands[6].args[1].text, "Say \"hi\"");
  // The quoted flag keeps the text "Ada" apart from the bare number 5000, which the argument text
  // alone would not show.
  EXPECT_TRUE(script.commands[8].args[1].quoted);
  EXPECT_FALSE(script.commands[7].args[1].quoted);
  EXPECT_EQ(script.commands[10].op, ScriptOp::NextThrows);
  EXPECT_EQ(script.commands[10].faces, (std::vector<int>{6, 6, 3}));
  EXPECT_EQ(script.commands[11].op, ScriptOp::Key);
  EXPECT_EQ(script.commands[12].args[0].text, "space");
  EXPECT_EQ(script.commands[13].op, ScriptOp::WindowSize);
  EXPECT_EQ(script.commands[13].width, 1920);
  EXPECT_EQ(script.commands[13].height, 1080);
}

TEST(ScriptTest, BadLinesAreNamedWithTheirNumber) {
  // Each expected text is a fragment found anywhere in the error. Entries that begin with a number
  // also pin the line: the second line of "tap A\nclick B\n" gives "2:".
  const std::pair<const char*, const char*> cases[] = {
      {"tap A\nclick B\n", "2: unknown command \"click\""},
      {"wait soon\n", "1: wait: \"soon\" is not a number"},
      {"wait -1\n", "\"-1\" is out of range"},
      {"wait nan\n", "\"nan\" is not a finite number"},
      {"wait inf\n", "\"inf\" is not a finite number"},
      {"wait 1e400\n", "\"1e400\" is out of range"},
      {"wait-until-active X nan\n", "wait-until-active: \"nan\" is not a finite number"},
      {"expect-text Title\n", "\"expect-text\" takes 2 arguments, got 1"},
      {"back now\n", "\"back\" takes 0 arguments, got 1"},
      {"expect-text T \"open\n", "unclosed quote"},
      {"wait 1\nnext-throws 6 7 3\n", "2: \"7\" is not a die face (1 to 6)"},
      {"next-throws 0\n", "1: \"0\" is not a die face"},
      {"next-throws six\n", "1: \"six\" is not a die face"},
      {"next-throws\n", "1: \"next-throws\" takes at least 1 argument, got 0"},
      {"key Escape Return\n", "\"key\" takes 1 argument, got 2"},
      {"tap A\nkey Nokey\n", "2: \"Nokey\" is not a key name"},
      {"window-size 0x960\n", "1: window-size: the width \"0\" is out of range"},
      {"window-size big\n", "1: window-size: \"big\" is not WIDTHxHEIGHT"},
  };
  for (const auto& [text, expected] : cases) {
    const ParsedScript script = ParseScript(text);
    EXPECT_NE(script.error.find(expected), std::string::npos) << text << " gave: " << script.error;
    // One bad line discards the good ones before it too, so a faulty script can't run halfway.
    EXPECT_TRUE(script.commands.empty());
  }
}

}  // namespace
}  // namespace app
