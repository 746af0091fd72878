// The chat's objects and scene data: quick messages, emoji, sticker prices and animations.
#include "scenes/MatchChatPanels.h"

#include <fmt/format.h>

#include <array>
#include <string_view>

#include "art/Palette.h"
#include "engine/Animator.h"
#include "engine/ScrollArea.h"
#include "engine/TextField.h"
#include "match/OfflineGameController.h"
#include "matchscreen/ChatAnimation.h"
#include "matchscreen/ChatController.h"
#include "matchscreen/GifButton.h"
#include "matchscreen/GifScript.h"
#include "matchscreen/OtherGifScript.h"
#include "scenes/MatchLayout.h"
#include "scenes/SceneKit.h"

namespace scenes {

namespace {

using engine::AnimatorState;
using engine::Ease;
using engine::Vec2;
using namespace match;

// The position in this list is the number passed to ChatinButtonclicked, so reordering changes
// what a number stands for. Too many entries fail to compile, but too few would leave blank
// messages at the end.
constexpr std::array<std::string_view, ChatController::kQuickMessages> kQuickMessages = {
    "Hi!",          "Hello there", "Good luck!",  "Have fun!",    "Nice move",    "Well played",
    "Wow!",         "Oops",        "Hurry up!",   "Your turn",    "Lucky throw!", "Come on, six!",
    "Not again...", "Watch out!",  "I'm coming",  "Catch me!",    "So close",     "Unbelievable",
    "Ha ha ha",     "Sorry!",      "No mercy",    "Revenge time", "Thanks",       "You're good",
    "Great game",   "One more?",   "Almost home", "Don't cut me", "Let's go!",    "Easy win",
    "Not bad",      "Keep calm",   "Too slow",    "Bye!",         "Good game",    "See you"};

// Indexed by sticker number, like StickerState and the chat/gif pictures. A missing entry would
// compile and give that sticker a price of 0.
constexpr std::array<int, StickerFlight::kStickers> kStickerPrices = {
    50, 80, 60, 120, 100, 150, 150, 150, 200, 90, 250, 200, 180, 70};

constexpr engine::Color kEntryColor = engine::Color::Rgb(0xf3f1ff);
constexpr engine::Color kBubbleColor = engine::Color::Rgb(0xfff3c4);
constexpr engine::Color kFieldColor = engine::Color::Rgb(0xffffff);
constexpr Vec2 kPanelAt{0, -110};
constexpr Vec2 kStickerSize{240, 240};
constexpr float kEntryHeight = 86;
constexpr float kEmojiCell = 104;
constexpr int kEmojiColumns = 8;
constexpr int kStickerColumns = 7;

// A full turn ends in the pose it began with, so one round runs into the next without a jump.
AnimatorState Spin() {
  AnimatorState state(1.0f, true);
  state.Rotation("", {{0, 0}, {1.0f, -360}});
  return state;
}

// The keys sit at one and three quarters of the time, so the middle leg covers twice the angle in
// twice the time and the average speed stays even. Wobble(14, 0.9f) reaches 14 degrees at 0.225 s,
// -14 at 0.675 s and 0 at 0.9 s.
AnimatorState Wobble(float degrees, float seconds) {
  AnimatorState state(seconds, true);
  const float quarter = seconds / 4;
  state.Rotation("", {{0, 0}, {quarter, degrees}, {3 * quarter, -degrees}, {seconds, 0}});
  return state;
}

AnimatorState Pulse(float to, float seconds) {
  AnimatorState state(seconds, true);
  state.Scale("", {{0, {1, 1}, Ease::OutQuad}, {seconds / 2, {to, to}}, {seconds, {1, 1}}});
  return state;
}

// Width and height move against each other, narrow and tall and then wide and low, so the picture
// seems to flicker rather than grow.
AnimatorState Flicker() {
  AnimatorState state(0.5f, true);
  state.Scale("", {{0, {1, 1}}, {0.15f, {0.92f, 1.12f}}, {0.3f, {1.06f, 0.94f}}, {0.5f, {1, 1}}});
  return state;
}

// OutBack overshoots its target, so the picture grows slightly past full size before it settles
// there.
AnimatorState PopIn() {
  AnimatorState state(0.6f);
  state.Scale("", {{0, {0.4f, 0.4f}, Ease::OutBack}, {0.6f, {1, 1}}});
  return state;
}

// The last key is not the starting size: the picture flattens to 1.35 by 0.65, recovers a little
// and is left at 1.2 by 0.8.
AnimatorState Splat() {
  AnimatorState state(0.8f);
  state.Scale("", {{0, {1, 1}, Ease::OutQuad}, {0.2f, {1.35f, 0.65f}}, {0.8f, {1.2f, 0.8f}}});
  return state;
}

// It ends leaning at 18 degrees, after OutBack has carried it a little beyond that.
AnimatorState Tilt() {
  AnimatorState state(0.8f);
  state.Rotation("", {{0, 0, Ease::OutBack}, {0.8f, 18}});
  return state;
}

// Both tracks last 1.6 s and turn at 0.8 s, so the picture is largest at the +20 degree end and at
// normal size at the -20 degree end. Changing one track's times alone would break that match.
AnimatorState Swing() {
  AnimatorState state(1.6f, true);
  state.Rotation("", {{0, -20, Ease::InOutQuad}, {0.8f, 20, Ease::InOutQuad}, {1.6f, -20}});
  state.Scale("", {{0, {1, 1}}, {0.8f, {1.08f, 1.08f}}, {1.6f, {1, 1}}});
  return state;
}

// Each sticker's animation, by sticker number.
AnimatorState StickerState(int sticker) {
  // A number without a case of its own gets Splat; 13, the last one priced above, relies on this.
  // A new sticker needs a case here or it will splat too.
  switch (sticker) {
    case 0:
      return Spin();
    case 1:
      return Wobble(14, 0.9f);
    case 2:
      return Wobble(6, 0.25f);
    case 3:
      return Flicker();
    case 4:
      return Pulse(1.25f, 0.7f);
    case 5:
      return PopIn();
    case 6:
      return Swing();
    case 7:
      return Pulse(1.12f, 1.2f);
    case 8:
      return Wobble(10, 0.35f);
    case 9:
      return Swing();
    case 10:
      return PopIn();
    case 11:
      return Pulse(1.1f, 0.9f);
    case 12:
      return Tilt();
    default:
      return Splat();
  }
}

// The background takes touches, so a tap between the panel's controls does not reach the board
// behind it. The panel is already inactive when callers fill it, so it never shows half built.
engine::GameObject& AddPanel(engine::GameObject& canvas, std::string name, Vec2 size) {
  engine::GameObject& panel = canvas.AddChild(std::move(name));
  panel.rect().Place({0.5f, 0.5f}, kPanelAt, size);
  auto& back = panel.AddComponent<engine::Image>();
  back.SetSprite("ui/panel");
  back.color = engine::Color::Rgb(0xffffff, 245);
  back.raycastTarget = true;
  panel.SetActive(false);
  return panel;
}

// A clipped, scrolling list; returns the content the entries go in.
engine::GameObject& AddScrollList(engine::GameObject& panel, std::string name, Vec2 at, Vec2 size,
                                  float contentHeight) {
  engine::GameObject& view = panel.AddChild(std::move(name));
  view.rect().Place({0.5f, 0.5f}, at, size);
  view.AddComponent<engine::Image>().color = engine::Color{0, 0, 0, 0};
  engine::GameObject& content = view.AddChild("Content");
  // The content hangs from the view's top edge. With a centred pivot, lowering it by half its
  // height brings the two top edges together, so the list opens at its first entry.
  content.rect().Place({0.5f, 1}, {0, -contentHeight / 2}, {size.x, contentHeight});
  view.AddComponent<engine::ScrollArea>().content = &content;
  return content;
}

// Where entry `index` of a grid sits in content `width` wide, cells `cell` apart.
Vec2 GridPlace(int index, int columns, float cell, float width, float contentHeight) {
  // Positions are measured from the content's centre and rows run downwards. Entry 9 in 8 columns
  // of 104 is column 1, row 1: in content 832 wide, x is -416 + 156 = -260, and y is 156 below the
  // top edge.
  const int column = index % columns, row = index / columns;
  return {-width / 2 + cell * (column + 0.5f), contentHeight / 2 - cell * (row + 0.5f)};
}

void AddQuickMessages(engine::GameObject& panel, ChatController& chat) {
  const float height = kEntryHeight * ChatController::kQuickMessages;
  engine::GameObject& list = AddScrollList(panel, "Messages", {0, 60}, {840, 520}, height);
  for (int entry = 0; entry < ChatController::kQuickMessages; ++entry) {
    engine::GameObject& row = list.AddChild(fmt::format("{}", entry));
    // Row centres are half an entry below the top and then one entry apart: 43, 129, 215. The
    // height is 10 less than the spacing, which leaves the gap between rows.
    row.rect().Place({0.5f, 0.5f}, {0, height / 2 - kEntryHeight * (entry + 0.5f)},
                     {820, kEntryHeight - 10});
    auto& back = row.AddComponent<engine::Image>();
    back.SetSprite("ui/button");
    back.color = kEntryColor;
    // The entry is captured by value because the loop variable is gone when the button is pressed;
    // the chat is captured by reference and must outlive the buttons.
    row.AddComponent<engine::Button>().onClick.AddListener(
        [&chat, entry] { chat.ChatinButtonclicked(entry); });
    AddInk(row, "Text", std::string(kQuickMessages[entry]), 36, {0, 0}, {780, 70});
  }
  chat.parentofText = &list;
}

void AddTypedText(engine::GameObject& panel, ChatController& chat) {
  engine::GameObject& field = panel.AddChild("InputField");
  field.rect().Place({0.5f, 0.5f}, {-110, -260}, {600, 100});
  auto& back = field.AddComponent<engine::Image>();
  back.SetSprite("ui/button");
  back.color = kFieldColor;
  back.raycastTarget = true;
  auto& input = field.AddComponent<engine::TextField>();
  // The limit comes from ChatController, so the field and the controller work with the same
  // length.
  input.characterLimit = ChatController::kTypedLimit;
  input.placeholder().text = "Type a message...";
  input.textLabel().color = art::palette::kInk;
  // The field spans x from -410 to 190 and this button from 220 to 410, which leaves 30 between
  // them. Widening either means moving the other.
  AddButton(panel, "SendButton", "Send", {315, -260}, {190, 100}, 40,
            [&chat] { chat.chatkeyboardbtnsendclicked(); });
  chat.inputText = &input;
}

void AddEmojiGrid(engine::GameObject& panel, ChatController& chat) {
  // Division rounded up, so a partly filled last row still counts: 17 emoji in 8 columns would
  // give (17 + 7) / 8 = 3 rows.
  const int rows = (ChatController::kEmoji + kEmojiColumns - 1) / kEmojiColumns;
  const float width = kEmojiCell * kEmojiColumns, height = kEmojiCell * rows;
  engine::GameObject& grid = AddScrollList(panel, "Emoji", {0, 150}, {width, 420}, height);
  for (int emoji = 0; emoji < ChatController::kEmoji; ++emoji) {
    engine::GameObject& cell = grid.AddChild(fmt::format("{}", emoji));
    cell.rect().Place({0.5f, 0.5f}, GridPlace(emoji, kEmojiColumns, kEmojiCell, width, height),
                      {kEmojiCell - 8, kEmojiCell - 8});
    cell.AddComponent<engine::Image>().color = kEntryColor;
    cell.AddComponent<engine::Button>().onClick.AddListener(
        [&chat, emoji] { chat.emogiButtonClicked(emoji); });
    AddPicture(cell, "Picture", fmt::format("chat/emoji/{}", emoji), {0, 0}, {80, 80});
  }
  chat.ParentofEmogi = &grid;
}

// Each button carries its own GifButton with number, price and target, while all of them share one
// GifScript, the local player's flying picture.
void AddStickerButtons(engine::GameObject& panel, GifScript& sticker) {
  constexpr float kCell = 120;
  for (int number = 0; number < StickerFlight::kStickers; ++number) {
    engine::GameObject& button = panel.AddChild(fmt::format("Gif{}", number));
    // The grid is laid out as two rows of seven, enough for 14 stickers, and then lowered by 210
    // to sit under the emoji list. Sticker 8 is column 1, row 1: x is -240, y is -60 - 210 = -270.
    // A fifteenth would start a third row that this height does not allow for.
    const Vec2 at = GridPlace(number, kStickerColumns, kCell, kCell * kStickerColumns, 2 * kCell);
    button.rect().Place({0.5f, 0.5f}, {at.x, at.y - 210}, {kCell - 8, kCell - 8});
    button.AddComponent<engine::Image>().color = kEntryColor;
    AddPicture(button, "Picture", fmt::format("chat/gif/{}", number), {0, 10}, {80, 80});
    AddPicture(button, "Coin", "ui/circle", {-30, -40}, {22, 22}).color = art::palette::kGold;
    // The label is created empty; the figure itself is kept in the GifButton's price below.
    AddInk(button, "Price", "", 24, {12, -40}, {70, 30}).bold = true;
    AddText(button, "Lock", "🔒", 34, {32, 32}, {44, 44});
    auto& gif = button.AddComponent<GifButton>();
    gif.GifNum = number;
    gif.price = kStickerPrices[number];
    gif.gifScript = &sticker;
    gif.EmogiChatPanel = &panel;
    button.AddComponent<engine::Button>().onClick.AddListener([&gif] { gif.GifButtonPressed(); });
  }
}

// A speech bubble with its text and its emoji picture, hidden three seconds after it shows.
engine::GameObject& AddBubble(engine::GameObject& canvas, std::string name, Vec2 at,
                              engine::Label*& text, engine::Image*& image) {
  // The text and image parameters are references to the caller's pointers, here ChatController
  // fields, which this function fills in.
  engine::GameObject& bubble = canvas.AddChild(std::move(name));
  bubble.rect().Place({0.5f, 0.5f}, at, kBubbleSize);
  auto& back = bubble.AddComponent<engine::Image>();
  back.SetSprite("ui/panel");
  back.color = kBubbleColor;
  text = &AddInk(bubble, "Text", "", 34, {0, 0}, {370, 110});
  image = &AddPicture(bubble, "Emoji", "", {0, 0}, {110, 110});
  AnimatorState show(0.3f);
  show.Scale("", {{0, {0.3f, 0.3f}, Ease::OutBack}, {0.3f, {1, 1}}});
  bubble.AddComponent<engine::Animator>().AddState("ShowScreen", std::move(show));
  // The bubble is made inactive before ChatAnimation is added, so that component joins an object
  // that is not yet showing. Keep the two lines in this order.
  bubble.SetActive(false);
  bubble.AddComponent<ChatAnimation>();
  return bubble;
}

// Flight is the component that moves the picture, and it must offer the position, easing, animator
// and FirstImages members set below.
template <typename Flight>
Flight& AddStickerPicture(engine::GameObject& canvas, std::string name, Vec2 from, Vec2 to) {
  engine::Image& picture = AddPicture(canvas, std::move(name), "chat/gif/0", from, kStickerSize);
  auto& animator = picture.gameObject().AddComponent<engine::Animator>();
  // One number links a sticker's state name, its animation and, in the loop further down, its
  // picture, so the three tables must keep the same order.
  for (int number = 0; number < StickerFlight::kStickers; ++number)
    animator.AddState(std::string(StickerFlight::kAnimations[number]), StickerState(number));
  auto& flight = picture.gameObject().AddComponent<Flight>();
  flight.StartingPosition = from;
  flight.FinalPosition = to;
  flight.easeType = Ease::OutQuad;
  flight.animator = &animator;
  for (int number = 0; number < StickerFlight::kStickers; ++number)
    flight.FirstImages[number] = fmt::format("chat/gif/{}", number);
  return flight;
}

void AddChatButtons(engine::GameObject& canvas, OfflineGameController& controller,
                    ChatController& chat) {
  // The two buttons lie half a spacing above and below the height -kSeatY, so changing
  // kChatButtonsApart keeps the pair centred.
  engine::Button& text =
      AddButton(canvas, "Textchatbtn", "💬", {kChatButtonsX, -kSeatY + kChatButtonsApart / 2},
                kChatButtonSize, 64, [&chat] { chat.openChatWindow(); });
  engine::Button& emoji =
      AddButton(canvas, "emogjchatbtn", "😀", {kChatButtonsX, -kSeatY - kChatButtonsApart / 2},
                kChatButtonSize, 64, [&chat] { chat.openEmogiWindow(); });
  // Shown by the match setup, and only in an online match.
  for (engine::Button* button : {&text, &emoji}) {
    // The result is used without a null check, so this relies on AddButton giving each button an
    // Image.
    button->gameObject().GetComponent<engine::Image>()->SetSprite("ui/circle");
    button->gameObject().SetActive(false);
  }
  controller.Textchatbtn = &text.gameObject();
  controller.emogjchatbtn = &emoji.gameObject();
}

}  // namespace

// The controller's audiomanager must be set before this call, because it is copied into the chat
// here. Later canvas children stack higher, so the bubbles and flying stickers pass over both
// panels.
void AddChatPanels(engine::GameObject& canvas, OfflineGameController& controller) {
  engine::GameObject& holder = canvas.AddChild("Chat");
  holder.rect().Stretch();
  // The chat component sits on a holder of its own, which stays active while the panels it opens
  // are hidden.
  auto& chat = holder.AddComponent<ChatController>();
  chat.audiomanager = controller.audiomanager;

  engine::GameObject& textPanel = AddPanel(canvas, "TextChatPanel", {900, 720});
  AddQuickMessages(textPanel, chat);
  AddTypedText(textPanel, chat);
  chat.TextChatPanel = &textPanel;

  engine::GameObject& emojiPanel = AddPanel(canvas, "emogiChatPanel", {900, 720});
  AddEmojiGrid(emojiPanel, chat);
  chat.emogiChatPanel = &emojiPanel;

  chat.myChatBox = &AddBubble(canvas, "myChatBox", kMyBubbleAt, chat.mychatText, chat.myemogiImage);
  chat.otherchatox =
      &AddBubble(canvas, "otherchatox", kOtherBubbleAt, chat.otherchattext, chat.otheremogiImage);

  // The two stickers are hidden in different ways: this one's object is switched off, while the
  // opponent's stays active and is only made transparent through its alpha.
  auto& mine = AddStickerPicture<GifScript>(canvas, "GifScript", kMySide, kMyLanding);
  mine.gameObject().SetActive(false);
  auto& theirs =
      AddStickerPicture<OtherGifScript>(canvas, "OtherGifScript", kOtherSide, kOtherLanding);
  theirs.image = theirs.gameObject().GetComponent<engine::Image>();
  theirs.image->color.a = 0;
  // The sticker buttons keep a pointer to the local player's flight, so they can be added only
  // once it exists, although their panel was built earlier.
  AddStickerButtons(emojiPanel, mine);
  AddChatButtons(canvas, controller, chat);
}

}  // namespace scenes
