/*
 * Runs scene switching through a real Engine that the tests step by hand: a load is requested, and
 * a later Frame call carries it out. Both registered scenes build a root named after themselves
 * and a "Session" object whose component keeps one instance across loads. That instance is held in
 * a static pointer shared by the tests, so the fixture clears it before each one.
 */
#include <gtest/gtest.h>

#include "engine/Engine.h"

namespace engine {
namespace {

// The shape of a process-wide component: the first copy survives scene loads, later copies leave.
class Singleton : public Component {
 public:
  static inline Singleton* instance = nullptr;
  int value = 0;

 protected:
  void Awake() override {
    if (instance && instance != this) {
      // Returns before registering, so a duplicate neither takes over the pointer nor is kept
      // across loads.
      Destroy(gameObject());
      return;
    }
    instance = this;
    Engine::Get().scenes.DontDestroyOnLoad(gameObject());
  }
  void OnDestroy() override {
    // A rejected duplicate is destroyed too, so the pointer is cleared just when its own object
    // goes; otherwise the first duplicate would erase the survivor.
    if (instance == this) instance = nullptr;
  }
};

class SceneManagerTest : public ::testing::Test {
 protected:
  void SetUp() override {
    Singleton::instance = nullptr;
    for (const char* name : {"One", "Two"}) {
      engine.scenes.Register(name, [name](Scene& s) {
        s.CreateRoot(std::string(name) + "Root");
        s.CreateRoot("Session").AddComponent<Singleton>();
      });
    }
  }
  Engine engine{3};
};

TEST_F(SceneManagerTest, LoadSceneSwitchesAtTheEndOfTheFrame) {
  engine.scenes.LoadScene("One");
  EXPECT_EQ(engine.scenes.activeScene(), nullptr);
  engine.Frame(0.016);
  ASSERT_NE(engine.scenes.activeScene(), nullptr);
  EXPECT_EQ(engine.scenes.activeScene()->name(), "One");
  engine.scenes.LoadScene("Two");
  engine.Frame(0.016);
  EXPECT_EQ(engine.scenes.activeScene()->name(), "Two");
  EXPECT_EQ(engine.scenes.FindAllByName("OneRoot").size(), 0u);
}

TEST_F(SceneManagerTest, TheFirstSessionSurvivesAndLaterCopiesDestroyThemselves) {
  engine.scenes.LoadScene("One");
  engine.Frame(0.016);
  Singleton* first = Singleton::instance;
  ASSERT_NE(first, nullptr);
  first->value = 42;
  // Loads Two, then One again. Each load builds another Session, which must give way to the one
  // holding 42.
  for (int i = 0; i < 2; ++i) {
    engine.scenes.LoadScene(i == 0 ? "Two" : "One");
    engine.Frame(0.016);
    engine.Frame(0.016);
  }
  EXPECT_EQ(Singleton::instance, first);
  EXPECT_EQ(Singleton::instance->value, 42);
  EXPECT_EQ(engine.scenes.FindAllByName("Session").size(), 1u);
}

TEST_F(SceneManagerTest, AsyncLoadHoldsAtNinetyPercentUntilActivationIsAllowed) {
  engine.scenes.LoadScene("One");
  engine.Frame(0.016);
  auto op = engine.scenes.LoadSceneAsync("Two");
  // Set before a frame runs, so the load cannot activate first.
  op->allowSceneActivation = false;
  engine.Frame(0.016);
  engine.Frame(0.016);
  EXPECT_FLOAT_EQ(op->progress, 0.9f);
  EXPECT_FALSE(op->isDone);
  EXPECT_EQ(engine.scenes.activeScene()->name(), "One");
  EXPECT_TRUE(engine.scenes.FindAllByName("TwoRoot").empty()) << "a staged scene is not loaded yet";
  op->allowSceneActivation = true;
  engine.Frame(0.016);
  EXPECT_TRUE(op->isDone);
  EXPECT_EQ(engine.scenes.activeScene()->name(), "Two");
}

TEST_F(SceneManagerTest, AnUnknownSceneIsLoggedAndChangesNothing) {
  engine.scenes.LoadScene("One");
  engine.Frame(0.016);
  auto op = engine.scenes.LoadSceneAsync("Missing");
  engine.Frame(0.016);
  // A failed load still reports done, so a caller waiting on isDone does not wait forever.
  EXPECT_TRUE(op->isDone);
  EXPECT_EQ(engine.scenes.activeScene()->name(), "One");
}

}  // namespace
}  // namespace engine
