// The online match's chat: the quick-message and emoji panels, typed text, the player's and the
// opponent's speech bubbles, and the simulated opponent's answers (about half of the player's
// messages, after 4 to 11 seconds) and its own emoji every 20 to 39 seconds. Nothing leaves the
// device.
#pragma once

#include <string>

#include "engine/Component.h"
#include "engine/GameObject.h"
#include "engine/Image.h"
#include "engine/Label.h"
#include "engine/TextField.h"

class AudioManager;

class ChatController : public engine::Component {
 public:
  static constexpr int kQuickMessages = 36;
  static constexpr int kEmoji = 50;
  // Typed text is cut to this many code points, so a pasted essay cannot flood the bubble.
  static constexpr size_t kTypedLimit = 60;

  // Set in the scene.
  engine::TextField* inputText = nullptr;
  engine::GameObject* TextChatPanel = nullptr;
  engine::GameObject* emogiChatPanel = nullptr;
  engine::GameObject* parentofText = nullptr;   // entry k's first child: its message label
  engine::GameObject* ParentofEmogi = nullptr;  // entry k's first child: its emoji image
  engine::GameObject* myChatBox = nullptr;
  engine::GameObject* otherchatox = nullptr;
  engine::Label* mychatText = nullptr;
  engine::Label* otherchattext = nullptr;
  engine::Image* myemogiImage = nullptr;
  engine::Image* otheremogiImage = nullptr;
  AudioManager* audiomanager = nullptr;  // found in the scene when unset

  int rand = 0;  // the last reply draw: 1 answers, 0 does not

  void openChatWindow();
  void openEmogiWindow();
  void ChatinButtonclicked(int num);
  void emogiButtonClicked(int num);
  void chatkeyboardbtnsendclicked();
  engine::Routine OtherMessageRandom(std::string val);
  engine::Routine SendAfterTimeMessages();

  // The typed text as it would be sent: control characters gone, cut to kTypedLimit; empty when
  // there is nothing but blanks.
  static std::string Sendable(std::string_view typed);

 protected:
  void Start() override;

 private:
  std::string QuickMessage(int num) const;
  engine::SpritePtr EmojiPicture(int num) const;
  void ShowMine(bool asText);
  static void ShowBubble(engine::GameObject* box, engine::Label* text, engine::Image* image,
                         bool asText);
};
