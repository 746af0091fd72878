// Text fields: focus by click, UTF-8 safe editing, limits, ending the edit, the caret.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "HeadlessUi.h"
#include "engine/Image.h"
#include "engine/TextField.h"

namespace engine {
namespace {

using testing::HeadlessUi;

// Holds one text field and, below it, a plain image that gives taps somewhere else to land. The
// two listeners record the text of each change and of each ended edit.
class TextFieldTest : public ::testing::Test {
 protected:
  TextFieldTest() {
    GameObject& object = ui.Box("Name", {140, 1000, 800, 120});
    object.AddComponent<Image>();
    field = &object.AddComponent<TextField>();
    field->placeholder().text = "Your name";
    field->onValueChanged.AddListener([this](const std::string& text) { changes.push_back(text); });
    field->onEndEdit.AddListener([this](const std::string& text) { ended.push_back(text); });
    ui.Box("Elsewhere", {140, 200, 800, 120}).AddComponent<Image>();
    ui.Frame();
  }
  // The whole string arrives as one event, so it makes a single change notice.
  void Type(const std::string& text) {
    ui.input.Push(TextTyped{text});
    ui.Frame();
  }
  // Queues all presses before one frame, so the field has to handle several keys in the same frame
  // and in order.
  void Press(Key key, int times = 1) {
    for (int i = 0; i < times; ++i) ui.input.Push(KeyPressed{key});
    ui.Frame();
  }
  // The centre of the field: 140 + 800 / 2 and 1000 + 120 / 2.
  void FocusByTap() { ui.Tap({540, 1060}); }

  // Before the bed: unloading its scene ends the edit, which calls the listeners.
  std::vector<std::string> changes, ended;
  HeadlessUi ui;
  TextField* field = nullptr;
};

TEST_F(TextFieldTest, AClickFocusesItAndAClickElsewhereEndsTheEdit) {
  Type("ignored");
  EXPECT_EQ(field->text(), "") << "no keyboard before it is focused";
  FocusByTap();
  EXPECT_TRUE(field->isFocused());
  EXPECT_EQ(ui.events.Focused(), field);
  Type("Ann");
  EXPECT_EQ(field->textLabel().text, "Ann");
  ui.Tap({540, 260});
  EXPECT_FALSE(field->isFocused());
  EXPECT_EQ(ended, (std::vector<std::string>{"Ann"}));
  Type("x");
  EXPECT_EQ(field->text(), "Ann");
}

TEST_F(TextFieldTest, EditingMovesByWholeCodePoints) {
  FocusByTap();
  Type("héllo😀");
  // Caret positions are byte offsets, here 1 + 2 + 3 + 4 = 10, though the text has six code
  // points.
  EXPECT_EQ(field->caretPosition(), field->text().size());
  Press(Key::Backspace);
  EXPECT_EQ(field->text(), "héllo") << "the four bytes of the emoji go together";
  // Steps back over o, l, l and the two-byte é, which leaves the caret at byte 1, just after h.
  Press(Key::Left, 4);
  EXPECT_EQ(field->caretPosition(), 1u);
  Press(Key::Delete);
  EXPECT_EQ(field->text(), "hllo") << "the two bytes of é go together";
  Press(Key::End);
  Type("ø");
  Press(Key::Home);
  Type(">");
  EXPECT_EQ(field->text(), ">hlloø");
  Press(Key::Right, 10);
  EXPECT_EQ(field->caretPosition(), field->text().size()) << "the caret stops at the end";
  // Six code points are left, so the last four presses find nothing to delete and add no change
  // notice.
  Press(Key::Backspace, 10);
  EXPECT_EQ(field->text(), "");
  EXPECT_EQ(changes, (std::vector<std::string>{"héllo😀", "héllo", "hllo", "hlloø", ">hlloø",
                                               ">hllo", ">hll", ">hl", ">h", ">", ""}));
}

TEST_F(TextFieldTest, LimitCountsCodePointsAndControlCharactersAreDropped) {
  field->characterLimit = 4;
  FocusByTap();
  // The newline is dropped before the limit is applied, so it takes none of the four places.
  Type("ab\ncd");
  EXPECT_EQ(field->text(), "abcd");
  Type("e");
  EXPECT_EQ(field->text(), "abcd");
  Press(Key::Backspace, 2);
  // Two places are free, so two of the three characters fit, though they take six bytes.
  Type("日本語");
  EXPECT_EQ(field->text(), "ab日本");
  // The limit holds for text set from code as well as for typing.
  field->SetText("wxyz!");
  EXPECT_EQ(field->text(), "wxyz");
}

TEST_F(TextFieldTest, EnterEndsTheEditAndThePlaceholderShowsWhileEmpty) {
  EXPECT_TRUE(field->placeholder().enabled());
  FocusByTap();
  Type("Bo");
  EXPECT_FALSE(field->placeholder().enabled());
  Press(Key::Enter);
  EXPECT_FALSE(field->isFocused());
  EXPECT_EQ(ui.events.Focused(), nullptr);
  EXPECT_EQ(ended, (std::vector<std::string>{"Bo"}));
}

TEST_F(TextFieldTest, TheCaretBlinksWhileFocusedAndFollowsTheText) {
  FocusByTap();
  Image* caret = field->textLabel().gameObject().Find("Caret")->GetComponent<Image>();
  std::vector<bool> shown;
  // Eight frames cover two seconds, long enough to see both phases without fixing the blink's
  // period here.
  for (int i = 0; i < 8; ++i) {
    ui.Frame(0.25);
    shown.push_back(caret->enabled());
  }
  EXPECT_NE(std::count(shown.begin(), shown.end(), true), 0);
  EXPECT_NE(std::count(shown.begin(), shown.end(), false), 0);
  const float emptyX = caret->gameObject().rect().anchoredPosition.x;
  Type("Wide text");
  EXPECT_TRUE(caret->enabled()) << "shown right after a keystroke";
  EXPECT_GT(caret->gameObject().rect().anchoredPosition.x, emptyX + 100);
  ui.Tap({540, 260});
  // Looks over a full second, as a single hidden frame could be just the off phase of a blink.
  for (int i = 0; i < 4; ++i) {
    ui.Frame(0.25);
    EXPECT_FALSE(caret->enabled());
  }
}

TEST_F(TextFieldTest, DeactivatingAFocusedFieldLetsGoOfTheKeyboard) {
  FocusByTap();
  // The focus is released and the edit ended within this call; no frame runs before the checks.
  field->gameObject().SetActive(false);
  EXPECT_EQ(ui.events.Focused(), nullptr);
  EXPECT_EQ(ended.size(), 1u);
  field->interactable = false;
  field->gameObject().SetActive(true);
  FocusByTap();
  EXPECT_FALSE(field->isFocused()) << "a field that is not interactable takes no focus";
}

}  // namespace
}  // namespace engine
