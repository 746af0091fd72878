// One line of editable text. A click gives it the keyboard (through the event system); typing
// inserts at the caret, Backspace/Delete/Left/Right/Home/End edit and move by whole code points,
// Enter submits and ends the edit. Child labels show the text and, while it is empty, a
// placeholder; a child image is the blinking caret. Text past the field's edges is clipped.
#pragma once

#include <string>
#include <string_view>

#include "engine/Image.h"
#include "engine/Label.h"
#include "engine/Selectable.h"
#include "engine/Signal.h"

namespace engine {

class TextField : public Selectable, public IFocusHandler {
 public:
  TextField() { pressedScale = 1; }

  size_t characterLimit = 0;  // code points; 0 for no limit
  Signal<const std::string&> onValueChanged;
  Signal<const std::string&>
      onEndEdit;  // when the field loses the keyboard (Enter, a click elsewhere)
  // Enter pressed in the field, before it lets the keyboard go.
  Signal<const std::string&> onSubmit;

  const std::string& text() const { return text_; }
  // Replaces the text (without control characters, cut to the limit) and puts the caret at its end.
  void SetText(std::string_view text);
  // The labels showing the text and, while it is empty, the placeholder: children "Text" and
  // "Placeholder" made on first use (scene builders style them), unless others were given.
  Label& textLabel();
  Label& placeholder();
  // Labels of the builder's own, in the field's subtree.
  void SetTextLabel(Label& label);
  void SetPlaceholder(Label& label);

  bool isFocused() const { return focused_; }
  // A byte offset, always between code points.
  size_t caretPosition() const { return caret_; }
  void Focus();
  void Blur();

  bool IsFocusable() const override;
  void OnFocus() override;
  void OnBlur() override;
  void OnTextTyped(std::string_view typed) override;
  void OnKeyPressed(Key key) override;

 protected:
  void Awake() override;
  void Update() override;
  void OnDisable() override;

 private:
  // Printable code points of `typed`, at most `room` of them.
  static std::string Clean(std::string_view typed, size_t room);
  size_t Room() const;
  void Change(std::string text, size_t caretAt);
  void Refresh();
  Label& MakeLabel(const char* name, Color color);

  Label* textLabel_ = nullptr;
  Label* placeholder_ = nullptr;
  std::string text_;
  size_t caret_ = 0;
  bool focused_ = false;
  double blinkFrom_ = 0;
  Image* caretImage_ = nullptr;
};

}  // namespace engine
