// The keyboard's focus ring on a bed of buttons: what it walks and in which order, the first key
// that only shows it, Enter pressing, the mouse hiding it, text fields keeping their keys, panels
// taking the ring and giving it back, and the ring drawn around plain and turned objects.
#include <gtest/gtest.h>

#include <map>
#include <string>
#include <vector>

#include "HeadlessUi.h"
#include "engine/Button.h"
#include "engine/CanvasGroup.h"
#include "engine/FocusOrder.h"
#include "engine/FocusRing.h"
#include "engine/Image.h"
#include "engine/ScrollArea.h"
#include "engine/TextField.h"

namespace engine {
namespace {

using testing::HeadlessUi;

// The result holds indices into the input, not rectangles. A rectangle's y is its bottom edge and
// grows upward, so the first case has tops at 1100, 1110 and 1090; these still count as one row,
// and sorting by x (100, 350, 600) gives 1, 2, 0.
TEST(ReadingOrderTest, RowsTopDownEachLeftToRight) {
  struct Case {
    const char* name;
    std::vector<Rect> rects;
    std::vector<size_t> order;
  };
  const std::vector<Case> cases = {
      {"a row with uneven tops reads left to right",
       {{600, 1000, 200, 100}, {100, 1010, 200, 100}, {350, 990, 200, 100}},
       {1, 2, 0}},
      {"a column reads top down",
       {{100, 200, 300, 80}, {100, 900, 300, 80}, {100, 500, 300, 80}},
       {1, 2, 0}},
      {"a grid reads row by row",
       {{600, 100, 200, 100}, {100, 100, 200, 100}, {600, 400, 200, 100}, {100, 400, 200, 100}},
       {3, 2, 1, 0}},
      {"a wide bar comes before the pair under it",
       {{600, 700, 200, 100}, {100, 820, 900, 100}, {100, 700, 200, 100}},
       {1, 2, 0}},
      {"nothing", {}, {}},
  };
  for (const Case& c : cases) EXPECT_EQ(ReadingOrder(c.rects), c.order) << c.name;
}

// Each test lays out buttons, runs a frame so the navigator sees them, then feeds keys or pointer
// events and asks where the focus is. The click counts are declared before the bed, so they
// outlive the button listeners that write to them.
class KeyboardNavigatorTest : public ::testing::Test {
 protected:
  KeyboardNavigatorTest() {
    // The ring reaches the picture only through this overlay; without it the colour probes would
    // find just the scene.
    ui.renderer.SetOverlay([this](Painter& painter) { navigator().DrawRing(painter); });
    // Fills the whole canvas with a known colour, so a probe beside a button can tell bare
    // background from ring. It has no Button and so never joins the focus order.
    ui.Box("Background", {0, 0, 1080, 1920}).AddComponent<Image>().color = kBackground;
  }

  Button& AddButton(const std::string& name, Rect area, GameObject* parent = nullptr) {
    GameObject& object = ui.Box(name, area, parent);
    object.AddComponent<Image>().color = Color::Rgb(0xf0a020);
    auto& button = object.AddComponent<Button>();
    // The name is captured by value because the parameter may refer to a temporary that is gone by
    // the time of a click. An entry appears on the first click, so an empty map means no button
    // was pressed.
    button.onClick.AddListener([this, name] { ++clicks[name]; });
    return button;
  }
  KeyboardNavigator& navigator() { return ui.events.navigator(); }
  void Press(Key key, bool shift = false) {
    ui.input.Push(KeyPressed{key, shift});
    ui.Frame();
  }
  // Gives an empty string when nothing is focused, so a failed expectation prints a name instead
  // of following a null pointer.
  std::string FocusedName() {
    const Selectable* focused = navigator().Focused();
    return focused ? focused->gameObject().name() : "";
  }
  // Walks the scenes afresh instead of asking the navigator, so it shows what can be focused
  // whether or not the ring is visible.
  std::vector<std::string> OrderNames() {
    std::vector<std::string> names;
    for (const Selectable* s : FocusOrder(ui.engine.scenes))
      names.push_back(s->gameObject().name());
    return names;
  }

  static constexpr Color kBackground = Color::Rgb(0x205030);
  std::map<std::string, int> clicks;
  HeadlessUi ui;
};

TEST_F(KeyboardNavigatorTest, WalksOnlyWhatATapCouldPress) {
  AddButton("Top", {100, 1500, 400, 120});
  AddButton("Disabled", {600, 1500, 400, 120}).interactable = false;
  AddButton("Hidden", {100, 1300, 400, 120}).gameObject().SetActive(false);
  GameObject& locked = ui.Box("Locked", {0, 1100, 1080, 150});
  locked.AddComponent<CanvasGroup>().interactable = false;
  // A child's area is relative to its parent, so this button stands at canvas y 1110, clear of the
  // others. Nothing covers it; only the group's flag keeps it out.
  AddButton("InLockedGroup", {100, 10, 400, 120}, &locked);
  GameObject& through = ui.Box("LetsThrough", {0, 900, 1080, 150});
  through.AddComponent<CanvasGroup>().blocksRaycasts = false;
  AddButton("UnderPassThrough", {100, 10, 400, 120}, &through);
  AddButton("Covered", {100, 700, 400, 120});
  // Made after the button and spanning x 50 to 550 and y 650 to 870, this image lies over all of
  // the covered button (100 to 500, 700 to 820) but stops short of the one starting at x 600.
  ui.Box("Cover", {50, 650, 500, 220}).AddComponent<Image>();
  AddButton("Bottom", {600, 700, 400, 120});
  ui.Frame();
  EXPECT_EQ(OrderNames(), (std::vector<std::string>{"Top", "Bottom"}));
}

TEST_F(KeyboardNavigatorTest, TabWalksRoundShiftTabBackAndTheFirstKeyOnlyShowsTheRing) {
  // B is added before A on purpose: the expected walk A, B, C follows position, not creation
  // order.
  AddButton("B", {600, 1500, 400, 120});
  AddButton("A", {100, 1500, 400, 120});
  AddButton("C", {100, 1200, 400, 120});
  ui.Frame();
  EXPECT_FALSE(navigator().RingShown());
  Press(Key::Tab);
  EXPECT_TRUE(navigator().RingShown());
  EXPECT_EQ(FocusedName(), "A") << "the first key shows the ring on the first object";
  Press(Key::Tab);
  EXPECT_EQ(FocusedName(), "B");
  // Down steps forward like Tab and Left steps back like Shift+Tab: they follow the reading order,
  // not the geometry, so Left goes from C up to B.
  Press(Key::Down);
  EXPECT_EQ(FocusedName(), "C");
  Press(Key::Tab);
  EXPECT_EQ(FocusedName(), "A") << "round again";
  Press(Key::Tab, true);
  EXPECT_EQ(FocusedName(), "C");
  Press(Key::Left);
  EXPECT_EQ(FocusedName(), "B");
  EXPECT_TRUE(clicks.empty());
}

TEST_F(KeyboardNavigatorTest, EnterPressesTheFocusedButtonOnceButNotAsTheFirstKey) {
  AddButton("Play", {100, 1500, 400, 120});
  ui.Frame();
  Press(Key::Enter);
  EXPECT_EQ(clicks["Play"], 0) << "the first key only shows the ring";
  Press(Key::Enter);
  EXPECT_EQ(clicks["Play"], 1);
  Press(Key::Space);
  EXPECT_EQ(clicks["Play"], 1) << "Space is a key of the screens, not of the ring";
}

TEST_F(KeyboardNavigatorTest, TheMouseHidesTheRingAndTheNextKeyShowsItWhereItWas) {
  AddButton("A", {100, 1500, 400, 120});
  AddButton("B", {100, 1200, 400, 120});
  ui.Frame();
  Press(Key::Tab);
  Press(Key::Tab);
  ASSERT_EQ(FocusedName(), "B");
  // The first report only sets the position that later ones are compared with. The ring goes when
  // the pointer really moves, here from x 20 to 60.
  ui.input.Push(PointerMove{{20, 20}});
  ui.Frame();
  EXPECT_TRUE(navigator().RingShown()) << "the first report of the pointer is where it was";
  ui.input.Push(PointerMove{{20, 20}});
  ui.Frame();
  EXPECT_TRUE(navigator().RingShown()) << "a report without a move";
  ui.input.Push(PointerMove{{60, 20}});
  ui.Frame();
  EXPECT_FALSE(navigator().RingShown());
  Press(Key::Tab);
  EXPECT_EQ(FocusedName(), "B") << "the first key after the mouse shows the ring, moving nothing";
  // The point is the middle of button A, so this click lands on a button and not on the
  // background.
  ui.Tap({300, 1560});
  EXPECT_FALSE(navigator().RingShown()) << "a click hides it too";
  ui.input.Push(Wheel{{20, 20}, 120});
  Press(Key::Tab);
  // Both wheel events carry the same position, so the second brings no pointer movement that could
  // hide the ring by itself.
  ui.input.Push(Wheel{{20, 20}, 120});
  ui.Frame();
  EXPECT_FALSE(navigator().RingShown()) << "and so does the wheel";
}

TEST_F(KeyboardNavigatorTest, ATextFieldKeepsItsKeysButTab) {
  AddButton("Before", {100, 1500, 400, 120});
  GameObject& fieldObject = ui.Box("Name", {100, 1200, 600, 120});
  fieldObject.AddComponent<Image>();
  auto& field = fieldObject.AddComponent<TextField>();
  AddButton("After", {100, 900, 400, 120});
  ui.Frame();
  Press(Key::Tab);
  Press(Key::Tab);
  ASSERT_EQ(FocusedName(), "Name");
  EXPECT_TRUE(field.isFocused()) << "the keyboard reaches a field with the ring";
  // Each key arrives with the text it types, in the same frame. The field takes the text and the
  // key is not reported outside it; one space and three x make up the expected " xxx". Even Down
  // leaves the focus in place.
  for (Key key : {Key::Space, Key::P, Key::Digit1, Key::Down}) {
    ui.input.Push(KeyPressed{key});
    ui.input.Push(TextTyped{key == Key::Space ? " " : "x"});
    ui.Frame();
    EXPECT_FALSE(ui.events.KeyDownOutsideText(key)) << static_cast<int>(key);
    EXPECT_EQ(FocusedName(), "Name");
    EXPECT_TRUE(field.isFocused());
  }
  EXPECT_EQ(field.text(), " xxx");
  EXPECT_TRUE(clicks.empty());
  // The front of the order is the button above the field. A request from code to move the focus is
  // ignored while the field is being typed in, whereas Tab below does leave it.
  navigator().Focus(*navigator().Order().front());
  EXPECT_TRUE(field.isFocused()) << "a screen moving the ring leaves the typing alone";
  EXPECT_EQ(FocusedName(), "Name");
  ui.input.Push(KeyPressed{Key::Back});
  ui.Frame();
  EXPECT_TRUE(ui.events.KeyDownOutsideText(Key::Back)) << "the back key stays the back key";
  Press(Key::Tab);
  EXPECT_EQ(FocusedName(), "After");
  EXPECT_FALSE(field.isFocused());
  // With the focus on a button again, the same Space that went to the field before is reported to
  // the screens.
  Press(Key::Space);
  EXPECT_TRUE(ui.events.KeyDownOutsideText(Key::Space));
}

TEST_F(KeyboardNavigatorTest, EnterInAFieldSubmitsOnceAndGivesTheKeyboardBack) {
  GameObject& fieldObject = ui.Box("Chat", {100, 1200, 600, 120});
  fieldObject.AddComponent<Image>();
  auto& field = fieldObject.AddComponent<TextField>();
  std::vector<std::string> submitted;
  field.onSubmit.AddListener([&](const std::string& text) { submitted.push_back(text); });
  ui.Frame();
  field.Focus();
  // The text and the Enter are handled in one frame, and the text has to be applied first, or the
  // submitted line would lack it.
  ui.input.Push(TextTyped{"hi"});
  Press(Key::Enter);
  EXPECT_EQ(submitted, std::vector<std::string>{"hi"});
  EXPECT_FALSE(field.isFocused());
}

TEST_F(KeyboardNavigatorTest, APanelTakesTheRingAndGivesItBackWhenItCloses) {
  AddButton("Menu", {100, 1500, 400, 120});
  AddButton("Settings", {100, 1200, 400, 120});
  GameObject& panel = ui.Box("Panel", {0, 0, 1080, 1920});
  // The image is translucent but still covers the whole canvas for taps, which is what takes the
  // menu's buttons out of the walk.
  panel.AddComponent<Image>().color = Color{0, 0, 0, 160};
  AddButton("Close", {300, 800, 400, 120}, &panel);
  AddButton("Ok", {300, 600, 400, 120}, &panel);
  panel.SetActive(false);
  ui.Frame();
  Press(Key::Tab);
  Press(Key::Tab);
  ASSERT_EQ(FocusedName(), "Settings");
  panel.SetActive(true);
  // Two frames are run before looking, so the check does not rest on the ring changing hands
  // within the very frame that opens the panel.
  ui.Frame();
  ui.Frame();
  EXPECT_EQ(FocusedName(), "Close") << "the covered button gives the ring to the panel";
  Press(Key::Tab);
  Press(Key::Tab);
  EXPECT_EQ(FocusedName(), "Close") << "only the panel's buttons";
  panel.SetActive(false);
  ui.Frame();
  ui.Frame();
  // Settings is the second menu button, so landing on it shows that the earlier focus was
  // remembered and the walk did not restart at the top.
  EXPECT_EQ(FocusedName(), "Settings") << "back where the ring was before the panel";
}

TEST_F(KeyboardNavigatorTest, AButtonDisabledForAMomentKeepsTheFocusWithTheRingHidden) {
  AddButton("Menu", {100, 1500, 400, 120});
  Button& die = AddButton("Die", {100, 1200, 400, 120});
  ui.Frame();
  // Focus chooses the button without a key. The Tab after it is then the first key, so it only
  // shows the ring and does not move on.
  navigator().Focus(die);
  Press(Key::Tab);
  ASSERT_EQ(FocusedName(), "Die");
  die.interactable = false;
  ui.Frame();
  EXPECT_EQ(FocusedName(), "Die") << "the focus waits on it";
  ui.Frame();
  // The probe is 14 units below the button's bottom edge, in the bright band when the ring is
  // drawn.
  EXPECT_TRUE(HeadlessUi::Near(ui.PixelAt({300, 1200 - 14}), kBackground)) << "with no ring";
  die.interactable = true;
  ui.Frame();
  ui.Frame();
  EXPECT_TRUE(HeadlessUi::Near(ui.PixelAt({300, 1200 - 14}), kFocusRingColor)) << "ring back";
  // Disabled alone, the button kept its focus; disabled and covered, it loses it. The panel is
  // added after the button, and Resume after the panel, so only Resume can be tapped.
  die.interactable = false;
  ui.Box("Panel", {0, 0, 1080, 1920}).AddComponent<Image>();
  AddButton("Resume", {300, 800, 400, 120});
  ui.Frame();
  EXPECT_EQ(FocusedName(), "Resume") << "covered as well: the ring goes to what is on top";
}

TEST_F(KeyboardNavigatorTest, AListItemOutOfViewIsReachedAndScrolledIn) {
  GameObject& view = ui.Box("List", {100, 800, 600, 400});
  view.AddComponent<Image>().color = Color::Rgb(0xffffff);
  auto& list = view.AddComponent<ScrollArea>();
  // The content is 1400 high in a 400-high view, and -1000 + 1400 = 400 lines up their tops. Rows
  // are 200 apart, so only the first two of the seven start in view, yet all seven belong to the
  // walk.
  GameObject& content = ui.Box("Content", {0, -1000, 600, 1400}, &view);
  list.content = &content;
  for (int row = 0; row < 7; ++row)
    AddButton("Row" + std::to_string(row), {20, 1400 - 200.0f * (row + 1) + 20, 560, 160},
              &content);
  ui.Frame();
  std::vector<std::string> expected;
  for (int row = 0; row < 7; ++row) expected.push_back("Row" + std::to_string(row));
  EXPECT_EQ(OrderNames(), expected);
  Press(Key::Tab);
  // Tab shows the ring on Row0, and six steps down reach Row6, which began below the canvas at y
  // -180. The bounds are read afterwards and must lie inside the view, with half a unit of slack
  // for rounding.
  for (int row = 1; row < 7; ++row) Press(Key::Down);
  ASSERT_EQ(FocusedName(), "Row6");
  const Rect shown = navigator().Focused()->gameObject().CanvasBounds();
  const Rect window = view.CanvasBounds();
  EXPECT_GE(shown.y, window.y - 0.5f);
  EXPECT_LE(shown.y + shown.height, window.y + window.height + 0.5f);
  Press(Key::Enter);
  EXPECT_EQ(clicks["Row6"], 1);
}

TEST_F(KeyboardNavigatorTest, TheRingIsDrawnAroundTheObjectAndTurnsWithIt) {
  GameObject& object = ui.scene().CreateRoot("Turned");
  // Placed by its middle, not by its corner as Box does, so that turning keeps the centre at (540,
  // 880). Unturned, the top edge is at 880 + 80 = 960.
  object.rect().Place({0.5f, 0.5f}, {0, -80}, {480, 160});
  object.AddComponent<Image>().color = Color::Rgb(0xf0a020);
  object.AddComponent<Button>();
  ui.Frame();
  // The bright band's middle, just outside the top edge: 4 of gap, then 5 to 15 units out.
  const auto ringAbove = [&](float edgeY) { return ui.PixelAt({540, edgeY + 14}); };
  EXPECT_TRUE(HeadlessUi::Near(ringAbove(960), kBackground)) << "no ring before a key";
  Press(Key::Tab);
  ui.Frame();
  EXPECT_TRUE(HeadlessUi::Near(ringAbove(960), kFocusRingColor));
  EXPECT_TRUE(HeadlessUi::Near(ui.PixelAt({540, 960 + 22}), kFocusRingEdgeColor, 40))
      << "dark outside the bright band";
  EXPECT_TRUE(HeadlessUi::Near(ui.PixelAt({540, 960 + 40}), kBackground)) << "and nothing beyond";
  // A quarter turn stands the 480-unit width upright, so the top edge moves to 880 + 240 = 1120.
  // The old probe at y 974 now falls inside the button and sees its own colour.
  object.rect().localRotation = 90;
  ui.Frame();
  EXPECT_TRUE(HeadlessUi::Near(ringAbove(880 + 240), kFocusRingColor)) << "the turned top edge";
  EXPECT_TRUE(HeadlessUi::Near(ringAbove(960), Color::Rgb(0xf0a020))) << "inside the turned button";
  ui.input.Push(PointerDown{{20, 20}});
  ui.input.Push(PointerUp{{20, 20}});
  ui.Frame();
  EXPECT_TRUE(HeadlessUi::Near(ringAbove(880 + 240), kBackground)) << "gone with the mouse";
}

}  // namespace
}  // namespace engine
