/*
 * Runs the engine frame by frame and compares the exact sequence of component hooks with the one
 * expected for each change to the object tree. A scene builder, or the test itself, attaches
 * recorders that append "object.hook" strings to one log owned by the fixture. Taking the log also
 * empties it, so each comparison sees only the hooks that ran since the last one. The final test
 * leaves hooks aside and checks paths, parents and sibling order.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/Engine.h"

namespace engine {
namespace {

// Records every hook it receives into a shared log, tagged with its object's name.
class Recorder : public Component {
 public:
  explicit Recorder(std::vector<std::string>& log) : log_(log) {}

 protected:
  void Awake() override { Note("Awake"); }
  void OnEnable() override { Note("OnEnable"); }
  void Start() override { Note("Start"); }
  void Update() override { Note("Update"); }
  void OnDisable() override { Note("OnDisable"); }
  void OnDestroy() override { Note("OnDestroy"); }

 private:
  void Note(const char* hook) { log_.push_back(gameObject().name() + "." + hook); }
  // Held by reference and not owned: the vector must outlive the component, because OnDestroy
  // still writes to it.
  std::vector<std::string>& log_;
};

class LifecycleTest : public ::testing::Test {
 protected:
  // Loading only takes effect in a frame, so a zero-length one is run here. It wakes and enables
  // the active objects but does not start them; Start comes with the test's own next frame.
  void LoadScene(std::function<void(Scene&)> build) {
    engine.scenes.Register("Test", std::move(build));
    engine.scenes.LoadScene("Test");
    engine.Frame(0);
  }
  std::vector<std::string> TakeLog() { return std::exchange(log, {}); }

  // Before the engine: its components write here until the engine is gone.
  std::vector<std::string> log;
  Engine engine{7};
};

TEST_F(LifecycleTest, HooksRunInOrderAndStartPrecedesTheFirstUpdate) {
  LoadScene([this](Scene& s) {
    s.CreateRoot("A").AddComponent<Recorder>(log);
    auto& hidden = s.CreateRoot("B");
    hidden.AddComponent<Recorder>(log);
    // B is still active when its recorder is added, so the missing B.Awake shows that hooks wait
    // until the builder has returned.
    hidden.SetActive(false);
  });
  EXPECT_EQ(TakeLog(), (std::vector<std::string>{"A.Awake", "A.OnEnable"}))
      << "B is inactive: no Awake yet";
  engine.Frame(0.016);
  EXPECT_EQ(TakeLog(), (std::vector<std::string>{"A.Start", "A.Update"}));
  GameObject* b = engine.scenes.activeScene()->canvas().Find("B");
  b->SetActive(true);
  EXPECT_EQ(TakeLog(), (std::vector<std::string>{"B.Awake", "B.OnEnable"}));
  b->SetActive(false);
  b->SetActive(true);
  EXPECT_EQ(TakeLog(), (std::vector<std::string>{"B.OnDisable", "B.OnEnable"}))
      << "Awake only once";
}

TEST_F(LifecycleTest, DeactivatingAParentDisablesTheWholeSubtree) {
  LoadScene([this](Scene& s) {
    auto& parent = s.CreateRoot("P");
    parent.AddChild("C").AddComponent<Recorder>(log);
  });
  TakeLog();
  GameObject* p = engine.scenes.activeScene()->canvas().Find("P");
  p->SetActive(false);
  EXPECT_FALSE(p->Find("C")->activeInHierarchy());
  // Only the parent's own flag changed: C keeps activeSelf and is inactive merely through P.
  EXPECT_TRUE(p->Find("C")->activeSelf());
  EXPECT_EQ(TakeLog(), (std::vector<std::string>{"C.OnDisable"}));
}

TEST_F(LifecycleTest, DestroyIsImmediateForBehaviourAndDeferredForMemory) {
  LoadScene([this](Scene& s) { s.CreateRoot("A").AddChild("Child").AddComponent<Recorder>(log); });
  // Gets Start and Update out of the way, so that the log taken after Destroy holds nothing but
  // its effects.
  engine.Frame(0.016);
  TakeLog();
  GameObject* a = engine.scenes.activeScene()->canvas().Find("A");
  // The token watches the object without keeping it alive. The pointer itself must not be used
  // once the next frame has run.
  auto token = a->LifeToken();
  Destroy(*a);
  EXPECT_EQ(TakeLog(), (std::vector<std::string>{"Child.OnDisable"}));
  EXPECT_FALSE(token.expired()) << "memory stays until the end of the frame";
  engine.Frame(0.016);
  EXPECT_TRUE(token.expired());
  EXPECT_EQ(TakeLog(), (std::vector<std::string>{"Child.OnDestroy"}));
  EXPECT_EQ(engine.scenes.activeScene()->canvas().Find("A"), nullptr);
}

TEST_F(LifecycleTest, ComponentsAddedToALiveObjectWakeAtOnce) {
  LoadScene([](Scene& s) { s.CreateRoot("A"); });
  engine.scenes.activeScene()->canvas().Find("A")->AddComponent<Recorder>(log);
  EXPECT_EQ(TakeLog(), (std::vector<std::string>{"A.Awake", "A.OnEnable"}));
}

TEST_F(LifecycleTest, PathsAndLookUps) {
  LoadScene([](Scene& s) {
    auto& canvas = s.CreateRoot("Canvas");
    canvas.AddChild("MainMenu").AddChild("OnlineButton");
    canvas.AddChild("Other");
  });
  Scene& scene = *engine.scenes.activeScene();
  GameObject* button = scene.canvas().Find("Canvas/MainMenu/OnlineButton");
  ASSERT_NE(button, nullptr);
  EXPECT_EQ(button->Path(), "Canvas/MainMenu/OnlineButton");
  EXPECT_EQ(button->parent()->name(), "MainMenu");
  EXPECT_EQ(scene.canvas().Find("Canvas")->parent(), nullptr) << "roots have no parent";
  EXPECT_EQ(scene.canvas().Find("Canvas/Nope"), nullptr);
  EXPECT_EQ(scene.canvas().FindDescendant("OnlineButton"), button);
  GameObject* other = scene.canvas().Find("Canvas/Other");
  // Other was added after MainMenu, so it moves from index 1 to index 0.
  other->SetAsFirstSibling();
  EXPECT_EQ(scene.canvas().Find("Canvas")->Child(0), other);
}

}  // namespace
}  // namespace engine
