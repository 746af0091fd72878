// Hit-testing rules and how pointer events reach handlers: taps, drags, wheel, vanished objects.
#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

#include "HeadlessUi.h"
#include "engine/CanvasGroup.h"
#include "engine/ClipRect.h"
#include "engine/EventSystem.h"
#include "engine/Image.h"
#include "support/NamedCase.h"

namespace engine {
namespace {

using testing::HeadlessUi;

// Logs every pointer event it gets, tagged with its object's name.
class Recorder : public Component,
                 public IPointerDownHandler,
                 public IPointerUpHandler,
                 public IPointerClickHandler,
                 public IDragHandler,
                 public IScrollHandler {
 public:
  // Only a reference is kept, so the log has to outlive the component.
  explicit Recorder(std::vector<std::string>& log) : log_(log) {}
  void OnPointerDown(const PointerEventData&) override { Note("down"); }
  void OnPointerUp(const PointerEventData&) override { Note("up"); }
  void OnPointerClick(const PointerEventData&) override { Note("click"); }
  void OnBeginDrag(const PointerEventData&) override { Note("begin"); }
  void OnDrag(const PointerEventData& e) override {
    // The cast drops any fraction, so the tests use whole-number moves to get exact log text.
    Note("drag " + std::to_string(static_cast<int>(e.delta.x)));
  }
  void OnEndDrag(const PointerEventData&) override { Note("end"); }
  void OnScroll(const PointerEventData& e) override {
    Note("scroll " + std::to_string(static_cast<int>(e.scrollAmount)));
  }

 private:
  void Note(const std::string& what) { log_.push_back(gameObject().name() + " " + what); }
  std::vector<std::string>& log_;
};

class EventSystemTest : public ::testing::Test {
 protected:
  // The Image is what makes the box hittable; a bare object would be passed over. With a parent,
  // the area is relative to that parent's corner.
  GameObject& Target(const std::string& name, Rect area, GameObject* parent = nullptr) {
    GameObject& object = ui.Box(name, area, parent);
    object.AddComponent<Image>();
    return object;
  }
  // Hands over the entries and leaves the log empty, so a later call returns only what was logged
  // since.
  std::vector<std::string> TakeLog() { return std::exchange(log, {}); }

  std::vector<std::string> log;  // before the bed, which may still call handlers as it goes
  HeadlessUi ui;
};

// Each case alters the same two-box scene and names the object that the probe must then find.
struct HitCase : testsupport::NamedCase {
  std::function<void(GameObject& top)> change;  // applied to the upper of two overlapping targets
  const char* expected;
};

class HitTestTable : public EventSystemTest, public ::testing::WithParamInterface<HitCase> {};

TEST_P(HitTestTable, TopmostEligibleTargetWins) {
  // Bottom covers 100..500 and Top 200..600 on both axes, so the probe at (300, 300) lies inside
  // both. Top is created second and therefore wins until a case changes it.
  Target("Bottom", {100, 100, 400, 400});
  GameObject& top = Target("Top", {200, 200, 400, 400});
  GetParam().change(top);
  GameObject* hit = ui.events.HitTest({300, 300});
  // A miss becomes the word "nothing", so a failing case prints a readable name instead of
  // dereferencing null.
  EXPECT_EQ(hit ? hit->name() : "nothing", GetParam().expected);
}

INSTANTIATE_TEST_SUITE_P(
    Cases, HitTestTable,
    ::testing::Values(
        HitCase{"topmost", [](GameObject&) {}, "Top"},
        HitCase{"inactive", [](GameObject& top) { top.SetActive(false); }, "Bottom"},
        HitCase{"not a raycast target",
                [](GameObject& top) { top.GetComponent<Image>()->raycastTarget = false; },
                "Bottom"},
        HitCase{"disabled graphic",
                [](GameObject& top) { top.GetComponent<Image>()->SetEnabled(false); }, "Bottom"},
        HitCase{"group lets the pointer through",
                [](GameObject& top) { top.AddComponent<CanvasGroup>().blocksRaycasts = false; },
                "Bottom"},
        HitCase{"invisible but blocking",
                [](GameObject& top) { top.GetComponent<Image>()->color.a = 0; }, "Top"},
        HitCase{"a child on top",
                [](GameObject& top) {
                  GameObject& child = top.AddChild("Child");
                  // Filling Top puts the child under the probe too, which shows that a child is
                  // hit before its parent.
                  child.rect().Stretch();
                  child.AddComponent<Image>();
                },
                "Child"},
        HitCase{"outside its clip",
                [](GameObject& top) {
                  // With Top's own image out of the running, only the clipped content could keep
                  // the pointer from reaching Bottom.
                  top.GetComponent<Image>()->raycastTarget = false;
                  GameObject& viewport = top.AddChild("Viewport");
                  // Top starts at 200, and 200 + 300 gives the viewport's corner at 500.
                  viewport.rect().Place({0, 0}, {300, 300}, {100, 100});  // canvas 500..600
                  viewport.AddComponent<ClipRect>();
                  GameObject& content = viewport.AddChild("Content");
                  // 500 - 500 puts the corner at 0, so the content does cover the probe at 300.
                  // Only the clip, which ends at 500 on that side, keeps it from being hit.
                  content.rect().Place({0, 0}, {-500, -500}, {1000, 1000});  // canvas 0..1000
                  content.AddComponent<Image>();
                },
                "Bottom"},
        HitCase{"rotated away",
                [](GameObject& top) {
                  // Moving the pivot to the far corner and placing it at 600 keeps the box on
                  // 200..600. The half turn about that corner then swings it to 600..1000.
                  top.rect().pivot = {1, 1};
                  top.rect().anchoredPosition = {600, 600};
                  top.rect().localRotation = 180;  // now covers 600..1000, away from the probe
                },
                "Bottom"}),
    testsupport::CaseName());

TEST_F(EventSystemTest, TheOtherSceneAndNothingAtAll) {
  Target("Board", {0, 0, 1080, 1920});
  GameObject& toast = ui.engine.scenes.persistentScene().CreateRoot("Toast");
  // The toast takes the strip y 0..200, where it overlaps the full-size board. The probe at y 100
  // shows the persistent scene winning, and the one at y 1000 lies beyond it.
  toast.rect().Place({0, 0}, {0, 0}, {1080, 200});
  toast.AddComponent<Image>();
  EXPECT_EQ(ui.events.HitTest({500, 100})->name(), "Toast");
  EXPECT_EQ(ui.events.HitTest({500, 1000})->name(), "Board");
  ui.scene().canvas().Find("Board")->SetActive(false);
  // With the board inactive, no target reaches y 1000, and the hit test answers with null.
  EXPECT_EQ(ui.events.HitTest({500, 1000}), nullptr);
}

TEST_F(EventSystemTest, HandlersAreFoundOnTheNearestAncestor) {
  GameObject& card = Target("Card", {100, 100, 400, 400});
  card.AddComponent<Recorder>(log);
  // The icon's corner is 100 + 50 = 150, so it covers 150..250 with its centre at (200, 200). It
  // is the object hit but has no handler, so the events go up to the card.
  Target("Icon", {50, 50, 100, 100}, &card);
  EXPECT_EQ(ui.events.HitTest({200, 200})->name(), "Icon");
  ui.Tap({200, 200});
  EXPECT_EQ(TakeLog(), (std::vector<std::string>{"Card down", "Card up", "Card click"}));
  EXPECT_EQ(EventSystem::CanvasCenter(*card.Find("Icon")), (Vec2{200, 200}));
}

TEST_F(EventSystemTest, MovingPastTheThresholdTurnsAPressIntoADrag) {
  Target("List", {100, 100, 600, 600}).AddComponent<Recorder>(log);
  ui.input.Push(PointerDown{{300, 300}});
  ui.input.Push(PointerMove{{305, 300}});  // within the threshold: still a tap
  ui.Frame();
  EXPECT_FALSE(ui.events.IsDragging());
  // This move is 30 units from the press and starts the drag. The first delta counts from the
  // press point, 330 - 300 = 30, not from the small move to 305; the next is 340 - 330 = 10.
  ui.input.Push(PointerMove{{330, 300}});
  ui.input.Push(PointerMove{{340, 300}});
  ui.input.Push(PointerUp{{340, 300}});
  ui.Frame();
  EXPECT_EQ(TakeLog(), (std::vector<std::string>{"List down", "List up", "List begin",
                                                 "List drag 30", "List drag 10", "List end"}))
      << "the press ends as the drag begins, and no click follows";
}

TEST_F(EventSystemTest, ReleasingOverAnotherHandlerIsNoClick) {
  // A covers x 100..200 and B x 205..305, so a short slide from 195 to 206 changes the object
  // under the pointer without becoming a drag. A still gets the up, because it took the press,
  // while B gets nothing.
  Target("A", {100, 100, 100, 100}).AddComponent<Recorder>(log);
  Target("B", {205, 100, 100, 100}).AddComponent<Recorder>(log);
  ui.input.Push(PointerDown{{195, 150}});
  ui.input.Push(PointerUp{{206, 150}});  // 11 units: not a drag, but over B
  ui.Frame();
  EXPECT_EQ(TakeLog(), (std::vector<std::string>{"A down", "A up"}));
}

TEST_F(EventSystemTest, WheelGoesToTheHandlerUnderThePointer) {
  Target("List", {100, 100, 600, 600}).AddComponent<Recorder>(log);
  ui.input.Push(Wheel{{300, 300}, 120});
  // The list ends at 700, so this wheel event falls on empty canvas and must leave no entry.
  ui.input.Push(Wheel{{900, 900}, 120});
  ui.Frame();
  EXPECT_EQ(TakeLog(), (std::vector<std::string>{"List scroll 120"}));
}

TEST_F(EventSystemTest, APressWhoseObjectIsDestroyedEndsQuietly) {
  GameObject& target = Target("Gone", {100, 100, 200, 200});
  target.AddComponent<Recorder>(log);
  ui.input.Push(PointerDown{{150, 150}});
  ui.Frame();
  // The press is still held here. A frame runs before the release arrives, so the event system has
  // to cope with a pressed object that no longer exists, and neither up nor click is logged.
  Destroy(target);
  ui.Frame();
  ui.input.Push(PointerUp{{150, 150}});
  ui.Frame();
  EXPECT_EQ(TakeLog(), (std::vector<std::string>{"Gone down"}));
}

}  // namespace
}  // namespace engine
