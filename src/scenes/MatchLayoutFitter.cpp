#include "scenes/MatchLayoutFitter.h"

#include <fmt/format.h>

#include <algorithm>

#include "engine/Scene.h"
#include "match/OfflineGameController.h"
#include "matchscreen/GifScript.h"
#include "matchscreen/OtherGifScript.h"
#include "matchscreen/ThrowHistoryPanel.h"
#include "scenes/MatchLayout.h"

namespace scenes {

namespace {

using namespace match;
using engine::Vec2;

// Between the board and a column, and between a column and the window's edge.
constexpr float kWideGap = 40;

MatchArrangement Portrait() {
  MatchArrangement a;
  a.boardSide = kBoardShown;
  for (int seat = 1; seat <= 4; ++seat) a.seats[seat - 1] = SeatAt(seat);
  a.pause = kPauseAt;
  a.prize = kPrizeAt;
  a.autoPlay = {kAutoPlayX, -kSeatY};
  a.textChat = {kChatButtonsX, -kSeatY + kChatButtonsApart / 2};
  a.emojiChat = {kChatButtonsX, -kSeatY - kChatButtonsApart / 2};
  a.myBubble = kMyBubbleAt;
  a.otherBubble = kOtherBubbleAt;
  a.myStickerFrom = kMySide;
  a.myStickerTo = kMyLanding;
  a.otherStickerFrom = kOtherSide;
  a.otherStickerTo = kOtherLanding;
  a.historyBelowPause = kHistoryBelowPause;
  a.historyBesidePause = kHistoryBesidePause;
  return a;
}

float WideBoardSide(Vec2 canvas) {
  return std::min(canvas.y - 2 * kBannerStrip, canvas.x - 2 * (kSeatSize.x + 2 * kWideGap));
}

// The portrait rows (seats 2 and 3 above, 1 and 4 below) turned into columns (2 over 1 on the
// left, 3 over 4 on the right). Online, where only seats 1 and 3 play, the left column holds the
// auto-play panel and the player's bubble above seat 1; the right one the opponent's bubble under
// seat 3, the pause and prize row, and the chat buttons where seat 4 would sit.
MatchArrangement Wide(float side) {
  MatchArrangement a;
  a.wide = true;
  a.boardSide = side;
  const float column = side / 2 + kWideGap + kSeatSize.x / 2;
  const float seatY = side / 2 - kSeatSize.y / 2;
  for (int seat = 1; seat <= 4; ++seat)
    a.seats[seat - 1] = {SeatOnLeft(seat) ? -column : column, SeatOnTop(seat) ? seatY : -seatY};

  const float lowerSeatTop = -seatY + kSeatSize.y / 2;
  a.autoPlay = {-column, lowerSeatTop + kWideGap + kSeatSize.y / 2};
  a.myBubble = {-column, a.autoPlay.y + kSeatSize.y / 2 + kWideGap + kBubbleSize.y / 2};

  a.otherBubble = {column, seatY - kSeatSize.y / 2 - kWideGap - kBubbleSize.y / 2};
  a.textChat = {column, -seatY + kChatButtonsApart / 2};
  a.emojiChat = {column, -seatY - kChatButtonsApart / 2};
  // Halfway between the bubble's foot and the chat buttons' top.
  const float rowY =
      (a.otherBubble.y - kBubbleSize.y / 2 + a.textChat.y + kChatButtonSize.y / 2) / 2;
  const float rowWidth = kPauseSize.x + kWideGap + kPrizeSize.x;
  a.pause = {column - rowWidth / 2 + kPauseSize.x / 2, rowY};
  a.prize = {column + rowWidth / 2 - kPrizeSize.x / 2, rowY};

  const float boardScale = side / kBoardShown;
  a.myStickerFrom = a.seats[0];
  a.myStickerTo = kMyLanding * boardScale;
  a.otherStickerFrom = a.seats[2];
  a.otherStickerTo = kOtherLanding * boardScale;
  // With seat 2 in play there is no prize, so the history takes the prize's place; without it,
  // the place of seat 2.
  a.historyBelowPause = a.prize;
  a.historyBesidePause = a.seats[1];
  return a;
}

void MoveTo(engine::GameObject* object, Vec2 at) {
  if (object) object->rect().anchoredPosition = at;
}

void Aim(StickerFlight* flight, Vec2 from, Vec2 to) {
  if (!flight) return;
  flight->StartingPosition = from;
  flight->FinalPosition = to;
  if (!flight->IsPlayingGif) flight->gameObject().rect().anchoredPosition = from;
}

void PlaceHistory(ThrowHistoryPanel* history, const MatchArrangement& a) {
  if (!history) return;
  history->buttonBelowPause = a.historyBelowPause;
  history->buttonBesidePause = a.historyBesidePause;
  // The panel places its button once the match is seated; a later fit moves it by the same rule.
  if (history->button && history->match) {
    history->button->rect().anchoredPosition =
        history->match->state().SeatInPlay(2) ? a.historyBelowPause : a.historyBesidePause;
  }
}

}  // namespace

MatchArrangement ArrangeMatch(Vec2 canvas) {
  const float side = WideBoardSide(canvas);
  return side > kBoardShown ? Wide(side) : Portrait();
}

void MatchLayoutFitter::Awake() { Apply(gameObject().scene()->canvasSize()); }

void MatchLayoutFitter::Update() {
  const Vec2 canvas = gameObject().scene()->canvasSize();
  if (canvas.x != fittedTo_.x || canvas.y != fittedTo_.y) Apply(canvas);
}

void MatchLayoutFitter::Apply(Vec2 canvas) {
  fittedTo_ = canvas;
  arrangement_ = ArrangeMatch(canvas);
  const MatchArrangement& a = arrangement_;
  if (board) {
    const float scale = a.boardSide / kBoardShown;
    board->rect().localScale = {scale, scale};
  }
  for (size_t index = 0; index < seats.size(); ++index) MoveTo(seats[index], a.seats[index]);
  MoveTo(pause, a.pause);
  MoveTo(prize, a.prize);
  MoveTo(autoPlay, a.autoPlay);
  MoveTo(textChat, a.textChat);
  MoveTo(emojiChat, a.emojiChat);
  MoveTo(myBubble, a.myBubble);
  MoveTo(otherBubble, a.otherBubble);
  Aim(mySticker, a.myStickerFrom, a.myStickerTo);
  Aim(otherSticker, a.otherStickerFrom, a.otherStickerTo);
  PlaceHistory(history, a);
}

void FitMatchToWindow(engine::GameObject& canvas) {
  auto& fitter = canvas.AddComponent<MatchLayoutFitter>();
  fitter.board = canvas.Find("Board");
  for (size_t index = 0; index < fitter.seats.size(); ++index)
    fitter.seats[index] = canvas.Find(fmt::format("Seat{}", index + 1));
  fitter.pause = canvas.Find("PauseButton");
  fitter.prize = canvas.Find("BetPanel");
  fitter.autoPlay = canvas.Find("AutoPlayPanel");
  fitter.textChat = canvas.Find("Textchatbtn");
  fitter.emojiChat = canvas.Find("emogjchatbtn");
  fitter.myBubble = canvas.Find("myChatBox");
  fitter.otherBubble = canvas.Find("otherchatox");
  if (engine::GameObject* mine = canvas.Find("GifScript"))
    fitter.mySticker = mine->GetComponent<GifScript>();
  if (engine::GameObject* theirs = canvas.Find("OtherGifScript"))
    fitter.otherSticker = theirs->GetComponent<OtherGifScript>();
  fitter.history = canvas.GetComponent<ThrowHistoryPanel>();
}

}  // namespace scenes
