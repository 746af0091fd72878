/*
 * Registers picture factories under path prefixes, then checks which one serves a path, that
 * results are cached, and that failures come back as null. The registry is reached through static
 * calls, so each test uses a prefix of its own.
 */
#include <gtest/gtest.h>

#include "engine/Resources.h"

namespace engine {
namespace {

// Receives the path without its prefix. Returning null for an empty rest is what makes the bare
// "test/" a missing picture.
SpritePtr Square(std::string_view rest) {
  if (rest.empty()) return nullptr;
  return std::make_shared<Sprite>(std::string(rest), Vec2{10, 10},
                                  [](int w, int h) { return Bitmap(w, h, 0xff00ff00); });
}

TEST(ResourcesTest, LongestPrefixServesAndMissingPathsGiveNothing) {
  Resources::RegisterPictures("test/", Square);
  Resources::RegisterPictures("test/deeper/", [](std::string_view rest) {
    return std::make_shared<Sprite>("deep" + std::string(rest), Vec2{1, 1}, nullptr);
  });
  EXPECT_EQ(Resources::LoadSprite("test/a")->Name(), "a");
  // Both prefixes match this path. The shorter one would have named the sprite "deeper/7".
  EXPECT_EQ(Resources::LoadSprite("test/deeper/7")->Name(), "deep7");
  EXPECT_EQ(Resources::LoadSprite("test/"), nullptr);
  EXPECT_EQ(Resources::LoadSprite("nothing/here"), nullptr);
  EXPECT_EQ(Resources::LoadSprite("test/a"), Resources::LoadSprite("test/a")) << "loads are cached";
}

TEST(ResourcesTest, AsyncLoadCompletesOnTheNextFrame) {
  Resources::RegisterPictures("async/", Square);
  auto request = Resources::LoadSpriteAsync("async/x");
  EXPECT_FALSE(request->isDone);
  Resources::CompletePendingLoads();
  ASSERT_TRUE(request->isDone);
  EXPECT_EQ(request->asset->Name(), "x");
}

TEST(ResourcesTest, AFactoryThatThrowsIsAMissingResource) {
  Resources::RegisterPictures(
      "throws/", [](std::string_view) -> SpritePtr { throw std::runtime_error("bad"); });
  EXPECT_EQ(Resources::LoadSprite("throws/1"), nullptr);
}

}  // namespace
}  // namespace engine
