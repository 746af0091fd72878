// The chat of an online match: panels, the player's messages, typed text, the opponent's answers
// and its timed emoji and stickers, all in virtual time.
#include <gtest/gtest.h>

#include <string>

#include "matchscreen/ChatController.h"
#include "matchscreen/MatchScreenFixture.h"
#include "matchscreen/OtherGifScript.h"

namespace {

// Boots a match from a session string, drives the chat with taps and typed text, and judges the
// result by which bubbles and panels are active. Sending and waiting are shared: TypeAndSend goes
// through the typed-text panel, and SecondsUntil steps the game clock until a condition holds. The
// timing checks build on that stepping, so their bounds allow for its quarter-second grain.
class ChatTest : public testsupport::MatchScreenFixture {
 protected:
  ChatController& Chat() {
    auto* chat = game_->engine().scenes.FindObjectOfType<ChatController>();
    EXPECT_NE(chat, nullptr);
    return *chat;
  }
  bool OpponentTextShows() { return IsActive("otherchatox/Text"); }
  bool OpponentEmojiShows() { return IsActive("otherchatox/Emoji"); }

  // Seconds until `shows` holds, stepping a quarter second; -1 when it never does within `limit`.
  template <typename Shows>
  double SecondsUntil(Shows shows, double limit) {
    // A quarter is exact in binary, so the sum of steps does not drift. A result can be up to 0.25
    // s later than the event itself.
    constexpr double kStep = 0.25;
    for (double waited = 0; waited <= limit; waited += kStep) {
      // Checked before the first step, so a condition that already holds gives 0. The limit itself
      // is still checked.
      if (shows()) return waited;
      Advance(kStep);
    }
    return -1;
  }

  void TypeAndSend(const std::string& text) {
    // The button toggles the panel, so tapping it while the panel is open would close it and leave
    // no field to type in.
    if (!IsActive("TextChatPanel")) Tap("Textchatbtn");
    Tap("TextChatPanel/InputField");
    if (!text.empty()) Type(text);
    Tap("TextChatPanel/SendButton");
  }
};

TEST_F(ChatTest, TheChatButtonsShowOnlyInAnOnlineMatch) {
  for (const char* session : {kLocalTwo, kComputer}) {
    BootMatch(session);
    EXPECT_FALSE(IsActive("Textchatbtn")) << session;
    EXPECT_FALSE(IsActive("emogjchatbtn")) << session;
    // Ends this game before the next session boots; the online boot below needs a fresh one too.
    TearDown();
  }
  BootMatch(kOnline);
  EXPECT_TRUE(IsActive("Textchatbtn"));
  EXPECT_TRUE(IsActive("emogjchatbtn"));
}

TEST_F(ChatTest, ThePanelsToggleAndHideEachOther) {
  BootMatch(kOnline);
  Tap("Textchatbtn");
  EXPECT_TRUE(IsActive("TextChatPanel"));
  Tap("emogjchatbtn");
  EXPECT_TRUE(IsActive("emogiChatPanel"));
  EXPECT_FALSE(IsActive("TextChatPanel"));
  Tap("emogjchatbtn");
  EXPECT_FALSE(IsActive("emogiChatPanel"));
}

TEST_F(ChatTest, AQuickMessageShowsInThePlayersBubbleForThreeSeconds) {
  BootMatch(kOnline);
  Tap("Textchatbtn");
  Tap("TextChatPanel/Messages/Content/2");
  EXPECT_FALSE(IsActive("TextChatPanel"));
  EXPECT_TRUE(IsActive("myChatBox/Text"));
  EXPECT_FALSE(IsActive("myChatBox/Emoji"));
  EXPECT_EQ(Text("myChatBox/Text"), Text("TextChatPanel/Messages/Content/2/Text"));
  // 2.9 s and then 3.1 s after the tap bracket the three seconds without depending on the exact
  // frame.
  Advance(2.9);
  EXPECT_TRUE(IsActive("myChatBox"));
  Advance(0.2);
  EXPECT_FALSE(IsActive("myChatBox"));
}

TEST_F(ChatTest, AnEmojiAfterATextShowsOnlyTheEmoji) {
  BootMatch(kOnline);
  Tap("Textchatbtn");
  Tap("TextChatPanel/Messages/Content/0");
  Tap("emogjchatbtn");
  // No wait separates this from the text message, so the emoji has to replace a text bubble rather
  // than open an empty one.
  Tap("emogiChatPanel/Emoji/Content/5");
  EXPECT_TRUE(IsActive("myChatBox/Emoji"));
  EXPECT_FALSE(IsActive("myChatBox/Text"));
  EXPECT_EQ(SpriteOf(Chat().myemogiImage), "chat/emoji/5");
}

TEST_F(ChatTest, TypedTextIsSentWithEnterAsPlainTextCutToTheLimit) {
  BootMatch(kOnline);
  Tap("Textchatbtn");
  Tap("TextChatPanel/InputField");
  Type("see you at home");
  driver_->PressKey("Return");
  Frame();
  EXPECT_TRUE(IsActive("myChatBox/Text"));
  EXPECT_EQ(Text("myChatBox/Text"), "see you at home");

  const std::string essay(500, 'x');
  TypeAndSend(essay);
  EXPECT_EQ(Text("myChatBox/Text"), std::string(ChatController::kTypedLimit, 'x'));
  // The tab and the control character are dropped. The literal is split because a hex escape takes
  // every hex digit that follows, and "\x01c" would be read as one character.
  EXPECT_EQ(ChatController::Sendable("a\tb\x01"
                                     "c"),
            "abc");
  // The accented letter is one code point but two bytes in UTF-8. It uses up one place of the
  // limit, leaving kTypedLimit - 1 single-byte letters, so the result is one byte longer than the
  // limit.
  EXPECT_EQ(ChatController::Sendable("é" + std::string(100, 'y')).size(),
            2 + ChatController::kTypedLimit - 1)
      << "the cut counts code points, not bytes";
}

TEST_F(ChatTest, AnEmptyOrBlankMessageSendsNothing) {
  BootMatch(kOnline);
  for (const std::string typed : {"", "   "}) {
    TypeAndSend(typed);
    EXPECT_EQ(Text("NativeToast"), "Please Write something to Send");
    EXPECT_FALSE(IsActive("myChatBox")) << '"' << typed << '"';
    // Twelve seconds outlast the latest answer a real message can get, so -1 means that no answer
    // was under way.
    EXPECT_EQ(SecondsUntil([this] { return OpponentTextShows(); }, 12), -1) << "nothing to answer";
  }
}

TEST_F(ChatTest, TheOpponentAnswersAboutHalfTheMessagesWithin4To11Seconds) {
  BootMatch(kOnline);
  int answered = 0;
  constexpr int kMessages = 16;
  for (int message = 0; message < kMessages; ++message) {
    Tap("Textchatbtn");
    // The first few entries show without scrolling.
    Tap("TextChatPanel/Messages/Content/" + std::to_string(message % 4));
    // An answer due at 11 s may be noticed one step later, hence the wait of 11.5 s and the upper
    // bound of 11.25 s.
    const double after = SecondsUntil([this] { return OpponentTextShows(); }, 11.5);
    if (after >= 0) {
      ++answered;
      EXPECT_GE(after, 4) << "message " << message;
      EXPECT_LE(after, 11.25) << "message " << message;
    }
    Advance(3.5);  // the answer's bubble goes away before the next message
  }
  // Whether a message is answered is left to chance, so only the extremes are ruled out: no
  // answers at all, or an answer to all 16.
  EXPECT_GT(answered, 0);
  EXPECT_LT(answered, kMessages);
}

TEST_F(ChatTest, TheOpponentSendsEmojiAndStickersOfItsOwnOnlyOnline) {
  BootMatch(kOnline);
  auto* sticker = game_->engine().scenes.FindObjectOfType<OtherGifScript>();
  ASSERT_NE(sticker, nullptr);
  const double firstEmoji = SecondsUntil([this] { return OpponentEmojiShows(); }, 200);
  EXPECT_GE(firstEmoji, 24) << "20 s at the least before the answer's own 4 s";
  // The sticker object exists from the start, so its opacity tells whether it shows. This wait
  // begins where the emoji's wait ended.
  const double firstSticker = SecondsUntil([&] { return sticker->image->color.a == 255; }, 400);
  ASSERT_GE(firstSticker, 0);
  const std::string sent = SpriteOf(sticker->image);
  EXPECT_TRUE(sent == "chat/gif/0" || sent == "chat/gif/2" || sent == "chat/gif/8" ||
              sent == "chat/gif/11" || sent == "chat/gif/13")
      << sent;
  TearDown();

  BootMatch(kLocalTwo);
  // The earlier pointer belonged to the game just torn down, so the sticker is looked up again.
  sticker = game_->engine().scenes.FindObjectOfType<OtherGifScript>();
  // Any opacity above 0 counts here, so even a sticker that is only partly visible would fail the
  // local match.
  EXPECT_EQ(SecondsUntil([&] { return OpponentEmojiShows() || sticker->image->color.a > 0; }, 200),
            -1);
}

}  // namespace
