// The player card's objects.
#include "scenes/MatchPlayerCards.h"

#include <fmt/format.h>

#include "art/Palette.h"
#include "match/OfflineGameController.h"
#include "matchscreen/UserProfilegamplay.h"
#include "scenes/SceneKit.h"

namespace scenes {

namespace {

constexpr engine::Color kDim{12, 16, 36, 170};
// Rows count downwards from 0: row 0 sits at y 40 and row 5 at 40 - 86 * 5 = -390. Text boxes 70
// high leave 16 units between rows.
constexpr float kRowHeight = 86;
constexpr float kFirstRowY = 40;

// One line of the card: its caption on the left, its figure on the right.
engine::Label& AddFigure(engine::GameObject& card, int row, std::string name, std::string caption) {
  // The caption's box runs from x -360 to 20 and the figure's from 20 to 380, so they meet without
  // overlapping. The name is copied for the caption before it is moved into the figure; the other
  // way round the caption would lose its prefix.
  const float y = kFirstRowY - kRowHeight * row;
  engine::Label& label =
      AddInk(card, name + "Caption", std::move(caption), 40, {-170, y}, {380, 70});
  label.alignment.horizontal = engine::HAlign::Left;
  engine::Label& figure = AddInk(card, std::move(name), "", 42, {200, y}, {360, 70});
  figure.alignment.horizontal = engine::HAlign::Right;
  figure.bold = true;
  return figure;
}

void AddFriendRequest(engine::GameObject& card, UserProfilegamplay& cards) {
  engine::GameObject& area = card.AddChild("FriendRequest");
  area.rect().Place({0.5f, 0.5f}, {0, -470}, {600, 120});
  cards.friendrequestbutton = &AddButton(area, "FriendRequestButton", "Add Friend", {0, 0},
                                         {460, 110}, 44, [&cards] { cards.sendFriendRequest(); });
  cards.friendrequestobject = &area;
}

// Runs over the pointers as they are now, so the controller's list must be filled before; a seat
// still null gets no button. The added image is fully transparent to leave the seat's picture in
// view, and seat is captured by value because the loop changes it.
void AddProfileButtons(OfflineGameController& controller, UserProfilegamplay& cards) {
  for (int seat = 1; seat <= rules::kSeats; ++seat) {
    engine::GameObject* target = controller.Playersprofilebtns[seat - 1];
    if (!target) continue;
    auto& face = target->AddComponent<engine::Image>();
    face.color = {255, 255, 255, 0};
    target->AddComponent<engine::Button>().onClick.AddListener(
        [&cards, seat] { cards.LoadProfile(seat); });
  }
}

}  // namespace

// The component sits on its own object beside the panel, so hiding the panel does not switch it
// off, and the seat buttons can still call it. The card's parts go on the modal's "Card" child,
// which must exist.
void AddPlayerCards(engine::GameObject& canvas, OfflineGameController& controller) {
  engine::GameObject& panel = AddModal(canvas, "UserProfilePanel", {860, 1180}, kDim);
  engine::GameObject& card = *panel.Find("Card");
  auto& cards = canvas.AddChild("PlayerCards").AddComponent<UserProfilegamplay>();
  cards.offlineGameController = &controller;
  cards.UserProfilePanel = &panel;
  cards.profilePic = &AddPicture(card, "ProfilePic", "Profile_images/user", {0, 420}, {230, 230});
  cards.profileBadge = &AddPicture(card, "ProfileBadge", "shop/Badges/0", {95, 330}, {80, 80});
  cards.MyName = &AddInk(card, "MyName", "", 56, {0, 250}, {780, 80});
  cards.MyName->bold = true;
  cards.MyName->fitWidth = true;
  cards.TotalCoins = &AddFigure(card, 0, "TotalCoins", "Total coins");
  cards.CurrentMoney = &AddFigure(card, 1, "CurrentMoney", "Current coins");
  cards.GamesPlayed = &AddFigure(card, 2, "GamesPlayed", "Games played");
  cards.GamesWon = &AddFigure(card, 3, "GamesWon", "Games won");
  cards.WinRate = &AddFigure(card, 4, "WinRate", "Win rate");
  cards.Rank = &AddFigure(card, 5, "Rank", "Rank");
  AddFriendRequest(card, cards);
  // Closing only hides the panel; its objects and the pointers in cards stay valid for the next
  // opening.
  engine::Button& close = AddButton(card, "CloseButton", "X", {370, 530}, {100, 100}, 50,
                                    [&panel] { panel.SetActive(false); });
  close.gameObject().GetComponent<engine::Image>()->SetSprite("ui/circle");
  AddProfileButtons(controller, cards);
}

}  // namespace scenes
