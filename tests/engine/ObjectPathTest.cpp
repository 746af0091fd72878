/*
 * Resolves object paths against a small scene and checks either the full path of the object found
 * or part of the error text. The scene, built once per test, holds an inactive branch and two
 * objects that share a name, so one table can cover full paths, shortened paths, ambiguity and
 * misses.
 */
#include <gtest/gtest.h>

#include "engine/Engine.h"
#include "engine/ObjectPath.h"

namespace engine {
namespace {

class ObjectPathTest : public ::testing::Test {
 protected:
  void SetUp() override {
    engine.scenes.Register("S", [](Scene& s) {
      auto& canvas = s.CreateRoot("Canvas");
      auto& panel = canvas.AddChild("Modeselectpanel");
      panel.AddChild("OnlineButton");
      // The panel is inactive, yet the table expects it and its button to be found: activity plays
      // no part in resolving.
      panel.SetActive(false);
      canvas.AddChild("Row").AddChild("Label");
      // A second Label makes the bare name ambiguous, while "Row/Label" still fits one object
      // only.
      canvas.AddChild("Row2").AddChild("Label");
    });
    engine.scenes.LoadScene("S");
    engine.Frame(0);
  }
  Engine engine;
};

TEST_F(ObjectPathTest, ResolvesFullAndShortPaths) {
  struct Case {
    const char* path;
    const char* expected;  // full path of the object found, or nullptr
    // A fragment looked for in the error; it is not consulted when an object is expected.
    const char* errorPart;
  };
  const Case cases[] = {
      {"Canvas/Modeselectpanel/OnlineButton", "Canvas/Modeselectpanel/OnlineButton", ""},
      {"Modeselectpanel/OnlineButton", "Canvas/Modeselectpanel/OnlineButton", ""},
      {"OnlineButton", "Canvas/Modeselectpanel/OnlineButton", ""},
      {"Row/Label", "Canvas/Row/Label", ""},
      {"Label", nullptr, "\"Label\" names 2 objects: \"Canvas/Row/Label\", \"Canvas/Row2/Label\""},
      {"Nothing", nullptr, "no object named \"Nothing\""},
      {"Modeselectpanel/Missing", nullptr, "has no \"Missing\""},
      {"", nullptr, "empty object path"},
      {"/", nullptr, "empty object path"},
      {"/Nothing", nullptr, "no object named \"Nothing\""},
      {"/Canvas/Modeselectpanel/OnlineButton", "Canvas/Modeselectpanel/OnlineButton", ""},
  };
  for (const Case& c : cases) {
    const PathLookup found = ResolvePath(engine.scenes, c.path);
    if (c.expected) {
      ASSERT_NE(found.object, nullptr) << c.path << ": " << found.error;
      EXPECT_EQ(found.object->Path(), c.expected);
    } else {
      EXPECT_EQ(found.object, nullptr) << c.path;
      EXPECT_NE(found.error.find(c.errorPart), std::string::npos) << c.path << ": " << found.error;
    }
  }
}

}  // namespace
}  // namespace engine
