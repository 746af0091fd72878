// Editing, focus and the caret of a text field.
#include "engine/TextField.h"

#include <cmath>
#include <limits>

#include "engine/ClipRect.h"
#include "engine/Engine.h"
#include "engine/EventSystem.h"
#include "engine/GameObject.h"
#include "engine/Utf8.h"

namespace engine {

namespace {
constexpr double kBlinkSeconds = 0.53;
constexpr float kCaretWidth = 4;
constexpr float kPadding = 16;
}  // namespace

// Decodes and re-encodes one code point at a time. Skipped control characters use up no room: "a",
// a tab and "b" with room 2 give "ab".
std::string TextField::Clean(std::string_view typed, size_t room) {
  std::string clean;
  for (size_t pos = 0; pos < typed.size() && room > 0;) {
    const char32_t c = utf8::Next(typed, pos);
    if (c < 0x20 || c == 0x7F) continue;
    utf8::Append(clean, c);
    --room;
  }
  return clean;
}

size_t TextField::Room() const {
  if (characterLimit == 0) return std::numeric_limits<size_t>::max();
  const size_t used = utf8::Length(text_);
  // Text can already exceed a limit that was lowered later; the test keeps the unsigned
  // subtraction from wrapping round to a huge room.
  return used < characterLimit ? characterLimit - used : 0;
}

void TextField::SetText(std::string_view text) {
  std::string clean =
      Clean(text, characterLimit == 0 ? std::numeric_limits<size_t>::max() : characterLimit);
  // Read before the move below, which may leave the string empty.
  const size_t end = clean.size();
  Change(std::move(clean), end);
}

void TextField::Focus() {
  if (EventSystem* events = EventSystem::Current()) events->SetFocus(this);
}

// The event system is asked to drop the focus while it holds this field. If it is gone or has its
// focus elsewhere, a field that still counts itself focused ends its edit directly.
void TextField::Blur() {
  EventSystem* events = EventSystem::Current();
  if (events && events->Focused() == this) {
    events->SetFocus(nullptr);
  } else if (focused_) {
    OnBlur();
  }
}

bool TextField::IsFocusable() const { return isActiveAndEnabled() && IsInteractable(); }

void TextField::OnFocus() {
  focused_ = true;
  // Passing the same text only puts the caret at the end and restarts the blink; onValueChanged
  // stays silent.
  Change(text_, text_.size());
}

void TextField::OnBlur() {
  // Cleared before the listeners run, so they already see the field as unfocused.
  focused_ = false;
  Refresh();
  onEndEdit.Invoke(text_);
}

void TextField::OnTextTyped(std::string_view typed) {
  if (!IsInteractable()) return;
  const std::string clean = Clean(typed, Room());
  if (clean.empty()) return;
  // The caret counts bytes, so it moves on by the byte length: a two-byte "é" typed at caret 1
  // leaves it at 3.
  Change(text_.substr(0, caret_) + clean + text_.substr(caret_), caret_ + clean.size());
}

void TextField::OnKeyPressed(Key key) {
  if (!IsInteractable()) return;
  switch (key) {
    case Key::Backspace:
      if (caret_ > 0) {
        // Removes a whole code point: "aé" with the caret at 3 becomes "a" with the caret at 1.
        const size_t from = utf8::PreviousBoundary(text_, caret_);
        Change(text_.substr(0, from) + text_.substr(caret_), from);
      }
      break;
    case Key::Delete:
      if (caret_ < text_.size())
        Change(text_.substr(0, caret_) + text_.substr(utf8::NextBoundary(text_, caret_)), caret_);
      break;
    case Key::Left:
      Change(text_, utf8::PreviousBoundary(text_, caret_));
      break;
    case Key::Right:
      Change(text_, utf8::NextBoundary(text_, caret_));
      break;
    case Key::Home:
      Change(text_, 0);
      break;
    case Key::End:
      Change(text_, text_.size());
      break;
    case Key::Enter:
      // A submit listener may replace the text; the end of the edit then reports the new one.
      onSubmit.Invoke(text_);
      Blur();
      break;
    default:
      break;
  }
}

// Edits and caret moves all pass through here, which keeps the text, caret, labels and blink in
// step. The caret is clamped to the text, and listeners run last so they see the finished state.
void TextField::Change(std::string text, size_t caretAt) {
  const bool changed = text != text_;
  text_ = std::move(text);
  caret_ = std::min(caretAt, text_.size());
  // The caret shows at once after every keystroke.
  blinkFrom_ = Engine::HasCurrent() ? Engine::Get().time.unscaledTime() : 0;
  Refresh();
  if (changed) onValueChanged.Invoke(text_);
}

Label& TextField::MakeLabel(const char* name, Color color) {
  GameObject& child = gameObject().AddChild(name);
  child.rect().Stretch(kPadding);
  auto& label = child.AddComponent<Label>();
  label.color = color;
  label.alignment = {HAlign::Left, VAlign::Middle};
  // Keeps the label from taking pointer hits meant for the field.
  label.raycastTarget = false;
  return label;
}

Label& TextField::textLabel() {
  if (!textLabel_) textLabel_ = &MakeLabel("Text", Color::Rgb(0x202020));
  return *textLabel_;
}

Label& TextField::placeholder() {
  if (!placeholder_) placeholder_ = &MakeLabel("Placeholder", Color::Rgb(0x8a8a8a));
  return *placeholder_;
}

void TextField::SetTextLabel(Label& label) {
  textLabel_ = &label;
  Refresh();
}

void TextField::SetPlaceholder(Label& label) {
  placeholder_ = &label;
  Refresh();
}

void TextField::Awake() {
  if (!gameObject().GetComponent<ClipRect>()) gameObject().AddComponent<ClipRect>();
  // The caret is a child of the text label, so Refresh can place it in the label's own space.
  GameObject& caretObject = textLabel().gameObject().AddChild("Caret");
  caretImage_ = &caretObject.AddComponent<Image>();
  caretImage_->raycastTarget = false;
  caretImage_->SetEnabled(false);
  Selectable::Awake();
  // Repeated now that the caret image exists, since Refresh skips the caret without one.
  Refresh();
}

void TextField::Update() {
  if (!caretImage_) return;
  const double shown = Engine::Get().time.unscaledTime() - blinkFrom_;
  // Shown for the first half of each 1.06 s cycle: 0.6 s after a keystroke it is hidden, at 1.1 s
  // it shows again.
  caretImage_->SetEnabled(focused_ && std::fmod(shown, 2 * kBlinkSeconds) < kBlinkSeconds);
}

void TextField::OnDisable() {
  // The press is released first, then the edit ends, so a disabled field does not keep the
  // keyboard.
  Selectable::OnDisable();
  Blur();
}

void TextField::Refresh() {
  Label& label = textLabel();
  label.text = text_;
  placeholder().SetEnabled(text_.empty());
  if (!caretImage_) return;
  // The caret sits after the text before it, laid out as the label aligns it.
  const Rect area = label.gameObject().LocalRect();
  const float before = label.TextWidth(std::string_view(text_).substr(0, caret_));
  const float total = label.TextWidth(text_);
  // Falls back to the font size when the label reports no line height, so the caret never
  // collapses for that reason.
  const float line = label.LineHeight() > 0 ? label.LineHeight() : label.fontSize;
  const TextAlignment align = label.alignment;
  // Measured from the centre of the area. With a width of 200, 30 before the caret and 80 in
  // total, x is -70 for left, -10 for centre and 50 for right alignment.
  const float x = before + (align.horizontal == HAlign::Left     ? -area.width / 2
                            : align.horizontal == HAlign::Center ? -total / 2
                                                                 : area.width / 2 - total);
  // Up is positive: a line of 20 in an area of 60 sits at 20 for top and -20 for bottom.
  const float y = align.vertical == VAlign::Top      ? (area.height - line) / 2
                  : align.vertical == VAlign::Bottom ? (line - area.height) / 2
                                                     : 0;
  caretImage_->gameObject().rect().Place({0.5f, 0.5f}, {x, y}, {kCaretWidth, line});
  caretImage_->color = label.color;
}

}  // namespace engine
