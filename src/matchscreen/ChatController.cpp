// The chat's panels, the player's messages and the opponent's answers.
#include "matchscreen/ChatController.h"

#include <spdlog/spdlog.h>

#include <algorithm>

#include "effects/AudioManager.h"
#include "engine/Engine.h"
#include "engine/Utf8.h"
#include "platform/Toast.h"
#include "record/MatchSession.h"
#include "record/PrefKeys.h"

namespace {

// Runs the match chat on the device alone. Each of the player's messages, whether picked, typed or
// an emoji, goes through ShowMine to the player's bubble and then starts OtherMessageRandom, which
// tosses a coin and may answer after a wait. In an online match a second, endless routine starts
// the same reply without any message from the player. Scene objects are checked for null before
// use, so a missing one only leaves out its part.
void SetActive(engine::GameObject* object, bool active) {
  if (object) object->SetActive(active);
}

bool Showing(const engine::GameObject* object) { return object && object->activeSelf(); }

int Draw(int min, int max) { return engine::Engine::Get().random.Range(min, max); }

bool IsBlank(std::string_view text) {
  return std::all_of(text.begin(), text.end(),
                     [](char c) { return c == ' ' || c == '\t' || c == '\n' || c == '\r'; });
}

}  // namespace

void ChatController::Start() {
  if (!audiomanager) audiomanager = engine::Engine::Get().scenes.FindObjectOfType<AudioManager>();
  if (record::Session().isOnlinneMode) StartCoroutine(SendAfterTimeMessages());
  // Return sends only from the field itself; elsewhere it presses what the keyboard focused.
  if (inputText)
    inputText->onSubmit.AddListener([this](const std::string&) { chatkeyboardbtnsendclicked(); });
}

// The two panels exclude each other, so the emoji panel closes first. A second press closes this
// panel and leaves the typed text alone; only opening it clears the field.
void ChatController::openChatWindow() {
  SetActive(emogiChatPanel, false);
  if (Showing(TextChatPanel)) {
    SetActive(TextChatPanel, false);
    return;
  }
  SetActive(TextChatPanel, true);
  SetActive(myChatBox, false);
  if (inputText) inputText->SetText("");
}

void ChatController::openEmogiWindow() {
  SetActive(TextChatPanel, false);
  if (Showing(emogiChatPanel)) {
    SetActive(emogiChatPanel, false);
    return;
  }
  SetActive(emogiChatPanel, true);
  SetActive(myChatBox, false);
}

// One bubble serves both kinds of message: the label and the picture share the box, and exactly
// one of them is switched on.
void ChatController::ShowBubble(engine::GameObject* box, engine::Label* text, engine::Image* image,
                                bool asText) {
  SetActive(box, true);
  if (text) text->gameObject().SetActive(asText);
  if (image) image->gameObject().SetActive(!asText);
}

void ChatController::ShowMine(bool asText) {
  if (audiomanager) audiomanager->MessageSendplay();
  SetActive(asText ? TextChatPanel : emogiChatPanel, false);
  ShowBubble(myChatBox, mychatText, myemogiImage, asText);
}

// Empty when an object on the way to the label is missing, so the bubble then shows no text.
std::string ChatController::QuickMessage(int num) const {
  engine::GameObject* entry = parentofText ? parentofText->Child(num) : nullptr;
  engine::GameObject* first = entry ? entry->Child(0) : nullptr;
  const engine::Label* label = first ? first->GetComponent<engine::Label>() : nullptr;
  return label ? label->text : "";
}

engine::SpritePtr ChatController::EmojiPicture(int num) const {
  engine::GameObject* entry = ParentofEmogi ? ParentofEmogi->Child(num) : nullptr;
  engine::GameObject* first = entry ? entry->Child(0) : nullptr;
  const engine::Image* image = first ? first->GetComponent<engine::Image>() : nullptr;
  return image ? image->sprite : nullptr;
}

void ChatController::ChatinButtonclicked(int num) {
  ShowMine(true);
  if (mychatText) mychatText->text = QuickMessage(num);
  StartCoroutine(OtherMessageRandom("text"));
}

std::string ChatController::Sendable(std::string_view typed) {
  std::string kept;
  size_t count = 0;
  for (size_t pos = 0; pos < typed.size() && count < kTypedLimit;) {
    const char32_t c = engine::utf8::Next(typed, pos);
    // Dropped characters do not count towards the limit. Tabs and line breaks are among them, so
    // "a", a line break and "b" become "ab".
    if (c < 0x20 || c == 0x7f) continue;
    // The limit counts code points and not bytes, so the cut never falls inside a UTF-8 sequence.
    engine::utf8::Append(kept, c);
    ++count;
  }
  return IsBlank(kept) ? "" : kept;
}

void ChatController::chatkeyboardbtnsendclicked() {
  const std::string text = Sendable(inputText ? inputText->text() : "");
  if (text.empty()) {
    spdlog::info("empty");
    platform::Toast::ShowNative("Please Write something to Send");
    return;
  }
  ShowMine(true);
  if (mychatText) mychatText->text = text;
  StartCoroutine(OtherMessageRandom("text"));
}

void ChatController::emogiButtonClicked(int num) {
  ShowMine(false);
  if (myemogiImage) myemogiImage->sprite = EmojiPicture(num);
  StartCoroutine(OtherMessageRandom("emogi"));
}

// The kind is passed by value, as the routine outlives the call that started it. A value other
// than "text" or "emogi" ends it before anything is drawn.
engine::Routine ChatController::OtherMessageRandom(std::string val) {
  const bool asText = val == "text";
  if (!asText && val != "emogi") co_return;
  rand = Draw(0, 1);
  if (rand == 0) co_return;
  co_await engine::WaitForSeconds{static_cast<double>(Draw(4, 11))};
  if (audiomanager) audiomanager->otherMessageSendplay();
  ShowBubble(otherchatox, otherchattext, otheremogiImage, asText);
  if (asText) {
    // The last index is one below the count, as the entries are numbered from 0.
    if (otherchattext) otherchattext->text = QuickMessage(Draw(0, kQuickMessages - 1));
  } else if (otheremogiImage) {
    otheremogiImage->sprite = EmojiPicture(Draw(0, kEmoji - 1));
  }
}

engine::Routine ChatController::SendAfterTimeMessages() {
  for (;;) {
    co_await engine::WaitForSeconds{static_cast<double>(Draw(20, 39))};
    // The reply makes its own coin toss and wait, so a round may show nothing, and an emoji that
    // does come appears 4 to 11 seconds after this. The loop does not wait for it.
    StartCoroutine(OtherMessageRandom("emogi"));
  }
}
