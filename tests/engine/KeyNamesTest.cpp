// Key names of script lines, with Shift in front for keys held with it.
#include <gtest/gtest.h>

#include "engine/KeyNames.h"

namespace engine {
namespace {

TEST(KeyNamesTest, ShiftInFrontIsReadApart) {
  struct Case {
    const char* name;
    const char* key;
    bool shift;
    bool known;
  };
  const Case cases[] = {
      {"Tab", "Tab", false, true},           {"shift+Tab", "Tab", true, true},
      {"Shift+space", "space", true, true},  {"shift+", "shift+", false, false},
      {"shift+Nokey", "Nokey", true, false}, {"Return", "Return", false, true},
  };
  for (const Case& c : cases) {
    const KeyChord chord = ReadKeyName(c.name);
    EXPECT_EQ(chord.key, c.key) << c.name;
    EXPECT_EQ(chord.shift, c.shift) << c.name;
    EXPECT_EQ(IsKeyName(c.name), c.known) << c.name;
  }
}

}  // namespace
}  // namespace engine
